/*
 * Hands out scene objects from a list that the caller owns: it takes the first free one, or makes
 * one and appends it. The spawn methods share this search and differ in what they reset on a
 * reused object, while the create methods only instantiate and leave the lists alone. The class
 * keeps no record of its own, so switching an object off is all it takes to return it.
 */
#include "core/my_object_pool.hpp"

#include <algorithm>

#include "platform/physics/collider.hpp"
#include "platform/scene/scene.hpp"

namespace inkpaw {
namespace {

// The whole hierarchy counts: an object under a parent that is off is free, even if its own switch
// is on.
bool IsFree(const GameObject* object) {
    return !object->activeInHierarchy();
}

// Placed as part of the template, so that the object's hooks already find it where it belongs.
Template PlacedAt(const Template& build, Vector2 position, Quaternion rotation) {
    // The template is captured by reference, so the result must not outlive it; the create methods
    // use it up within one expression. Placement comes after the build and so overrides any place
    // that the template sets.
    return [&build, position, rotation](GameObject& object) {
        build(object);
        object.transform().SetPosition(position);
        object.transform().SetRotation(rotation);
    };
}

}  // namespace

GameObject& _MyObjectPool::SpawnerPool(const Template& pool, std::vector<GameObject*>& clone, Vector2 pos,
                                       Transform* mytrfPool) {
    if (const auto free = std::ranges::find_if(clone, IsFree); free != clone.end()) {
        GameObject& reused = **free;
        reused.SetActive(true);
        reused.transform().SetPosition(pos);
        return reused;
    }
    GameObject& made = CreatePool(pool, pos, mytrfPool);
    clone.push_back(&made);
    // A template may leave its object off; this gives a new object the same state as a reused one.
    made.SetActive(true);
    return made;
}

GameObject& _MyObjectPool::SpawnerPool(const Template& pool, std::vector<GameObject*>& clone, Transform* mytrfPool) {
    if (const auto free = std::ranges::find_if(clone, IsFree); free != clone.end()) {
        GameObject& reused = **free;
        // The parent is set first, so that the object comes on in its new place in the hierarchy.
        reused.transform().SetParent(mytrfPool);
        reused.SetActive(true);
        return reused;
    }
    // The object is made before the list grows, so a template that throws leaves no entry behind.
    return *clone.emplace_back(&CreatePool(pool, mytrfPool));
}

BoxCollider& _MyObjectPool::SpawnerPoolBoxCollider2D(const Template& pool, std::vector<BoxCollider*>& clone,
                                                     Vector2 pos, Quaternion rotate, Transform* mytrfPool) {
    const auto free = std::ranges::find_if(clone, [](const BoxCollider* box) { return IsFree(&box->gameObject()); });
    BoxCollider& box =
        free != clone.end() ? **free : *clone.emplace_back(&CreatePoolBoxCollider2D(pool, pos, rotate, mytrfPool));
    // New and reused boxes both pass through these steps. For a new one, the local position
    // replaces the world position it was created with.
    box.transform().SetLocalPosition(pos);
    box.gameObject().SetActive(true);
    if (box.transform().parent() != mytrfPool) box.transform().SetParent(mytrfPool);
    // Set after the parent, so that the world rotation holds under the final one.
    box.transform().SetRotation(rotate);
    return box;
}

GameObject& _MyObjectPool::CreatePool(const Template& go, Vector2 pos, Transform* parent) {
    return scene().Instantiate(PlacedAt(go, pos, kNoRotation), parent);
}

GameObject& _MyObjectPool::CreatePool(const Template& root, Transform* myParent) {
    return scene().Instantiate(root, myParent);
}

BoxCollider& _MyObjectPool::CreatePoolBoxCollider2D(const Template& go, Vector2 pos, Quaternion q, Transform* parent) {
    return scene().Instantiate(PlacedAt(go, pos, q), parent).Get<BoxCollider>();
}

}  // namespace inkpaw
