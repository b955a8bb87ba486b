/*
 * Owns the objects and carries them from building to destruction. `Instantiate` builds, injects
 * and wakes one; a component that goes live is listed by `Enlist`, started by `RunStartHooks` and,
 * if it is `Tickable`, called from then on by `RunFrameHooks`. `Destroy` only marks a branch, and
 * `CollectGarbage` does the switching off and the freeing, so a doomed object keeps running until
 * then.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>
#include <utility>

#include "platform/base/faults.hpp"
#include "platform/base/tickable.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {

Scene::Scene(Container& platform, Assets& assets, const Time& time, Faults& faults)
    : _platform(platform), _assets(assets), _time(time), _faults(faults) {}

Scene::~Scene() {
    _retired.clear();
    while (!_objects.empty()) _objects.pop_back();
}

GameObject& Scene::Instantiate(const Template& build, Transform* parent) {
    return Instantiate(build, _platform, parent);
}

GameObject& Scene::Instantiate(const Template& build, Container& container, Transform* parent) {
    GameObject& object = Build(build, parent);
    object.Inject(container);
    object.Wake();
    return object;
}

GameObject& Scene::Create(std::string name, Transform* parent) {
    return Instantiate([&](GameObject& object) { object.name = std::move(name); }, parent);
}

GameObject& Scene::Build(const Template& build, Transform* parent) {
    // Held by pointer, so `object` stays valid when the template adds children and the list grows.
    GameObject& object = *_objects.emplace_back(std::make_unique<GameObject>(*this));
    object.transform().SetParent(parent);
    build(object);
    return object;
}

void Scene::Destroy(GameObject& object) {
    if (std::exchange(object._isDoomed, true)) return;
    _doomed.push_back(&object);
    for (const Transform* child : object.transform().children()) Destroy(child->gameObject());
}

GameObject* Scene::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _objects, [&](const auto& object) { return object->activeInHierarchy() && object->name == name; });
    return found == _objects.end() ? nullptr : found->get();
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    const auto found = std::ranges::find_if(
        _objects, [&](const auto& object) { return object->activeInHierarchy() && object->tag == tag; });
    return found == _objects.end() ? nullptr : found->get();
}

int Scene::NameToLayer(std::string_view name) {
    auto found = std::ranges::find(_layers, name);
    // With two names known, a new one is appended and becomes layer 2.
    if (found == _layers.end()) found = _layers.emplace(_layers.end(), name);
    return static_cast<int>(found - _layers.begin());
}

// The three loops below go by index, because the hooks that they run may lengthen the lists.

void Scene::RunStartHooks() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component& component = *_unstarted[i];
        // `_isLive` is tested first, so a component that is off is not marked as started; `Enlist`
        // lists it again when it comes back. One that such switching has listed twice still starts
        // once.
        if (!component._isLive || std::exchange(component._isStarted, true)) continue;
        if (auto* hook = dynamic_cast<Tickable*>(&component)) _tickers.push_back({&component, hook});
        _faults.Guard([&] { component.OnStart(); });
    }
    _unstarted.clear();
}

void Scene::RunFrameHooks() {
    for (std::size_t i = 0; i < _tickers.size(); ++i) {
        const Ticker ticker = _tickers[i];
        // A component enabled in frame 10 gets its first tick in frame 11.
        if (!ticker.component->_isLive || ticker.component->_enabledFrame == _time.frame()) continue;
        _faults.Guard([&] { ticker.hook->Tick(); });
    }
}

void Scene::CollectGarbage() {
    _retired.clear();
    if (_doomed.empty()) return;
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        GameObject& object = *_doomed[i];
        object.SetActive(false);
        // Picks up children added since the object was marked, and passes over those already
        // doomed. New ones lengthen `_doomed`, so this same loop reaches them.
        for (const Transform* child : object.transform().children()) Destroy(child->gameObject());
    }
    for (GameObject* object : _doomed) object->transform().SetParent(nullptr);
    _doomed.clear();
    // Both lists hold plain pointers, and the tests read the objects, so they are purged before
    // the objects are freed.
    std::erase_if(_unstarted, [](const Component* component) { return component->gameObject()._isDoomed; });
    std::erase_if(_tickers, [](const Ticker& ticker) { return ticker.component->gameObject()._isDoomed; });
    std::erase_if(_objects, [](const auto& object) { return object->_isDoomed; });
}

void Scene::Enlist(Component& component) {
    component._enabledFrame = _time.frame();
    // A started `Tickable` stays in `_tickers` while it is off, so it needs only the new frame
    // number.
    if (!component._isStarted) _unstarted.push_back(&component);
}

}  // namespace inkpaw
