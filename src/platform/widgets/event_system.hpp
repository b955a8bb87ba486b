#pragma once

#include <vector>

#include "platform/base/handle.hpp"
#include "platform/input.hpp"

namespace inkpaw {

class Button;
class Canvas;
class Faults;
class GameObject;
class Painter;
class ScrollView;

/// Knows the canvases that are on: draws them in order, and hands the pointer to their widgets.
class EventSystem {
public:
    explicit EventSystem(Faults& faults) : _faults(faults) {}

    /// The button that the latest press landed on, or null when it landed on none.
    GameObject* selectedObject() const { return _selected.get(); }
    /// The buttons that a tap on their centre would reach now.
    std::vector<Button*> ReachableButtons() const;

    void Step(const FrameInput& input);
    void DrawCanvasesBehindWorld(Painter& painter) const;
    void DrawCanvasesOverWorld(Painter& painter) const;

    /// For canvases, as they are switched on and off.
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

private:
    const std::vector<Canvas*>& SortedCanvases() const;
    GameObject* HitAt(Vector2 pixel) const;
    Button* ButtonAt(Vector2 pixel) const;
    void Press(Vector2 pixel);
    void Hold(Vector2 pixel);
    void Release(Vector2 pixel);

    Faults& _faults;
    /// Sorted on use, since a canvas may change its order at any time.
    mutable std::vector<Canvas*> _canvases;
    Handle<GameObject> _selected;
    Handle<Button> _pressed;
    Handle<ScrollView> _scrolled;
    Vector2 _pressPixel{};
    Vector2 _lastPixel{};
    bool _isDown = false;
    bool _isDragging = false;
};

}  // namespace inkpaw
