#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.hpp"

namespace inkpaw {

class Faults;
class Tickable;
class Time;

/// Owns every object, and runs their start and per-frame hooks.
class Scene {
public:
    /// `platform` holds the platform's services, which every object may have injected.
    Scene(Container& platform, Assets& assets, const Time& time, Faults& faults);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Assets& assets() const { return _assets; }

    /// A plain instance of a template: its components can have the platform's services injected, and no others.
    GameObject& Instantiate(const Template& build, Transform* parent = nullptr);
    /// An instance whose components are injected from `container`.
    GameObject& Instantiate(const Template& build, Container& container, Transform* parent = nullptr);
    /// An object without components.
    GameObject& Create(std::string name, Transform* parent = nullptr);
    /// An instance that is neither injected nor awake yet; see `GameObject::Inject` and `GameObject::Wake`.
    GameObject& Build(const Template& build, Transform* parent = nullptr);

    /// Destroys the object and those below it at the end of the frame.
    void Destroy(GameObject& object);
    /// Keeps something alive until the end of the frame, so that it can be replaced from inside its own call.
    void Retire(std::shared_ptr<void> garbage) { _retired.push_back(std::move(garbage)); }

    /// These look at active objects only, in the order in which they were made.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindAllOfType() const {
        std::vector<T*> all;
        for (const auto& object : _objects) {
            if (!object->activeInHierarchy()) continue;
            for (T* found : object->FindAll<T>()) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* FindOfType() const {
        const std::vector<T*> all = FindAllOfType<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The index of the layer of that name, which is added when it is new.
    int NameToLayer(std::string_view name);
    std::size_t objectCount() const { return _objects.size(); }

    /// The scene's share of a frame, called by the engine.
    void RunStartHooks();
    void RunFrameHooks();
    void CollectGarbage();

private:
    friend class GameObject;

    struct Ticker {
        Component* component;
        Tickable* hook;
    };

    void Enlist(Component& component);

    Container& _platform;
    Assets& _assets;
    const Time& _time;
    Faults& _faults;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _unstarted;
    std::vector<Ticker> _tickers;
    std::vector<GameObject*> _doomed;
    std::vector<std::shared_ptr<void>> _retired;
    std::vector<std::string> _layers{"Default", "Ignore Raycast"};
};

}  // namespace inkpaw
