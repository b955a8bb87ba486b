#pragma once

#include <span>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"

namespace inkpaw {

class Editor;
struct Grip;

/// The middle of the editor's window: pans, zooms, hands the mouse to the manipulator, and draws guides and grips
/// over the picture of the scene.
class SceneView {
public:
    /// Fills the current ImGui window.
    void Show(Editor& editor);
    /// The part of the world that the picture must show.
    Rect visibleArea() const;
    /// Goes back to the phone's screen.
    void Reset() { *this = {}; }

private:
    float pixelsPerUnit() const { return _area.size().y / _height; }
    Vector2 ToWorld(Vector2 pixel) const;
    Vector2 ToPixel(Vector2 point) const;

    void TakeMouse(Editor& editor);
    void DrawGuides(const Editor& editor) const;
    void DrawSelection(const Editor& editor) const;
    void DrawGrip(const Grip& grip, bool isSelected) const;
    void DrawOutline(std::span<const Vector2> outline, Color color, float width) const;
    void DrawFrame(const Rect& frame, Color color, float width) const;

    /// Window coordinates, y downward.
    Rect _area{{}, Vector2{1.0f}};
    Vector2 _centre{};
    /// World units.
    float _height = 11.0f;
};

}  // namespace inkpaw
