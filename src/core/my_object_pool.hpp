#pragma once

#include <vector>

#include "platform/scene/game_object.hpp"

namespace inkpaw {

class BoxCollider;

/// Reuses the objects in a list that the caller owns: the first that is not active in the hierarchy, or else a new
/// instance of the template `pool`, which is appended. Lists have no limit; listed objects must not be destroyed.
class _MyObjectPool : public Component {
public:
    /// Switches the object on at a world position. A reused one keeps its parent and rotation.
    GameObject& SpawnerPool(const Template& pool, std::vector<GameObject*>& clone, Vector2 pos, Transform* mytrfPool);
    /// A reused object is switched on; a new one is on or off as its template leaves it.
    GameObject& SpawnerPool(const Template& pool, std::vector<GameObject*>& clone, Transform* mytrfPool);
    /// Switches the collider's object on at a local position and a world rotation.
    BoxCollider& SpawnerPoolBoxCollider2D(const Template& pool, std::vector<BoxCollider*>& clone, Vector2 pos,
                                          Quaternion rotate, Transform* mytrfPool);

    GameObject& CreatePool(const Template& go, Vector2 pos, Transform* parent);
    GameObject& CreatePool(const Template& root, Transform* myParent);
    BoxCollider& CreatePoolBoxCollider2D(const Template& go, Vector2 pos, Quaternion q, Transform* parent);
};

}  // namespace inkpaw
