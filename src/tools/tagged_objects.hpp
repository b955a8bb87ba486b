#pragma once

#include <vector>

#include "core/my_tag_game_object.hpp"
#include "platform/base/handle.hpp"
#include "platform/scene/scene.hpp"

namespace inkpaw {

/// A turning shape's spline is on its first child, and so is a milk box's picture.
inline GameObject& FirstChild(const GameObject& object) {
    return object.transform().GetChild(0).gameObject();
}

/// The tagged objects that were active when a tool was set up. One that has been deleted since is missing.
class TaggedObjects {
public:
    TaggedObjects() = default;
    explicit TaggedObjects(const Scene& scene) {
        for (_MyTagGameObject* tagged : scene.FindAllOfType<_MyTagGameObject>()) _list.emplace_back(*tagged);
    }

    void Add(GameObject& object) { _list.emplace_back(object.Get<_MyTagGameObject>()); }

    std::vector<GameObject*> FindAll(_TagInGame tag) const {
        std::vector<GameObject*> all;
        for (const auto& tagged : _list) {
            if (tagged && tagged->mainTagGameObject() == tag) all.push_back(&tagged->gameObject());
        }
        return all;
    }

    /// Null when there is none.
    GameObject* FindOne(_TagInGame tag) const {
        const std::vector<GameObject*> all = FindAll(tag);
        return all.empty() ? nullptr : all.front();
    }

private:
    std::vector<Handle<_MyTagGameObject>> _list;
};

}  // namespace inkpaw
