#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/lifetime.hpp"
#include "platform/base/type_key.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"

namespace inkpaw {

class Assets;

/// Gives a bare object its name, components and children. No hook runs, and nothing is injected, until it returns.
using Template = std::function<void(GameObject&)>;

inline constexpr int kDefaultLayer = 0;
/// Rays pass through this layer unless they ask for it.
inline constexpr int kIgnoreRaycastLayer = 1;

/// A named thing in the scene: a transform and the components that it owns.
class GameObject {
public:
    explicit GameObject(Scene& scene) : _scene(scene) {}
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = kDefaultLayer;

    Scene& scene() const { return _scene; }
    /// The scene's assets, for templates.
    Assets& assets() const;
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    /// Ends when the object is destroyed.
    const Lifetime& lifetime() const { return _lifetime; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// For templates: an object gets all its components before it is woken.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// For templates: a new last child.
    GameObject& AddChild(std::string childName);
    GameObject* FindChild(std::string_view childName) const;

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// As `Find`, but throws `std::logic_error` when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(TypeName<T>());
        return *found;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// Every `T` on this object and on the active objects below it, parents first.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all = FindAll<T>();
        for (const Transform* child : _transform.children()) {
            if (!child->gameObject().activeSelf()) continue;
            const std::vector<T*> below = child->gameObject().FindAllInChildren<T>();
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _transform.parent() ? _transform.parent()->gameObject().FindInParents<T>() : nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The two steps that follow `Scene::Build`, each for this object and those below it.
    void Inject(Container& container);
    void Wake();

private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(std::string_view type) const;
    void MarkAwake();
    void RefreshActivity();
    void SpreadActivity();
    void RunHooks();
    void Settle(Component& component);
    void NotifyTransformChanged();

    Scene& _scene;
    Transform _transform{*this};
    Lifetime _lifetime;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isAwake = false;
    bool _isDoomed = false;
};

}  // namespace inkpaw
