#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/handle.hpp"
#include "platform/scene/game_object.hpp"
#include "tools/scene_object.hpp"

namespace inkpaw {

class EditingScene;

/// Something to take hold of on the selected object.
struct Grip {
    enum class Kind : std::uint8_t { Body, Point, LeftTangent, RightTangent, NewPoint, Corner, Turn, Scale };

    Kind kind = Kind::Body;
    /// In the world.
    Vector2 position{};
    /// What it is tied to: a handle's point, the pivot, or a corner's opposite.
    Vector2 anchor{};
    /// Of its point.
    std::size_t index = 0;
};

/// The selection, and what the mouse does to it in the scene view. Places are in the world.
class Manipulator {
public:
    /// How near to a grip a press must be; the view keeps it the same on the screen.
    float reach = 0.1f;
    /// Keeps places on a grid of 0.05 and turns to steps of 5 degrees.
    bool snaps = true;

    GameObject* selected() const { return _selected.get(); }
    std::optional<std::size_t> selectedPoint() const;
    void Select(GameObject* object);

    std::vector<Grip> Grips() const;
    Vector2 Snapped(Vector2 point) const;

    /// Takes hold of a grip, or else selects and holds the smallest object under the point.
    void Press(const EditingScene& scene, Vector2 point);
    void Drag(Vector2 point);
    void Release() { _hold.reset(); }

    /// Deletes the selected point, or else the selected object. The finish marker stays.
    void DeleteSelection(EditingScene& scene);

private:
    struct Hold {
        Grip grip;
        Vector2 pressedAt;
        SceneObject before;
        bool hasMoved = false;
    };

    std::optional<Grip> GripAt(Vector2 point) const;
    SceneObject Dragged(const Hold& hold, Vector2 point) const;
    void DragCorner(SceneObject& object, const Grip& corner, Vector2 to) const;

    Handle<GameObject> _selected;
    std::optional<std::size_t> _point;
    std::optional<Hold> _hold;
};

}  // namespace inkpaw
