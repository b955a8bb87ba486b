/*
 * Drives the hooks of the components that an object owns. A branch is built, then injected, then
 * woken, and until `Wake` a change of activity only updates flags. Afterwards `SetActive` spreads
 * the new state down the branch, and `RunHooks` lets `Settle` bring each component's `_isLive`
 * into line with it, calling a hook only where that changes.
 */
#include "platform/scene/game_object.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/base/faults.hpp"
#include "platform/scene/scene.hpp"

namespace inkpaw {

// Ends the lifetime while the components still exist, then destroys them last to first, an order
// that a vector's own destructor does not promise.
GameObject::~GameObject() {
    _lifetime.End();
    while (!_components.empty()) _components.pop_back();
}

Assets& GameObject::assets() const {
    return _scene.assets();
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

GameObject& GameObject::AddChild(std::string childName) {
    // The child is only built here; `Inject` and `Wake` reach it later through the object above
    // it.
    return _scene.Build([&](GameObject& child) { child.name = std::move(childName); }, &_transform);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const Transform* child : _transform.children()) {
        if (child->gameObject().name == childName) return &child->gameObject();
    }
    return nullptr;
}

void GameObject::Inject(Container& container) {
    for (const auto& component : _components) component->Inject(container);
    for (const Transform* child : _transform.children()) child->gameObject().Inject(container);
}

void GameObject::Wake() {
    // The whole branch is marked before the first hook, so no hook can add a component to an
    // object whose turn is still to come.
    MarkAwake();
    RunHooks();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (_isAwake) throw std::logic_error(fmt::format("\"{}\" is awake and takes no more components", name));
    component->_gameObject = this;
    _components.push_back(std::move(component));
}

void GameObject::ThrowMissing(std::string_view type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, type));
}

void GameObject::MarkAwake() {
    _isAwake = true;
    for (const Transform* child : _transform.children()) child->gameObject().MarkAwake();
}

// The whole branch learns its new state first, so that a hook sees the objects below it as they will be.
void GameObject::RefreshActivity() {
    const bool before = _activeInHierarchy;
    SpreadActivity();
    if (_activeInHierarchy != before) RunHooks();
}

void GameObject::SpreadActivity() {
    const Transform* parent = _transform.parent();
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // The objects below look only at this state and their own flag, so no change here means none
    // there.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const Transform* child : _transform.children()) child->gameObject().SpreadActivity();
}

void GameObject::RunHooks() {
    if (!_isAwake) return;
    if (_activeInHierarchy) {
        for (const auto& component : _components) {
            // Marked before the call, so a hook that re-enters `RunHooks` cannot create the
            // component twice.
            if (std::exchange(component->_isCreated, true)) continue;
            _scene._faults.Guard([&] { component->OnCreate(); });
        }
    }
    for (const auto& component : _components) Settle(*component);
    // By index, because a hook may add children.
    for (std::size_t i = 0; i < _transform.children().size(); ++i) _transform.GetChild(i).gameObject().RunHooks();
}

void GameObject::Settle(Component& component) {
    const bool live = _activeInHierarchy && component._isCreated && component._enabled;
    if (live == component._isLive) return;
    // Set before the hook runs, so a hook that switches its own component gets a nested call that
    // compares with the right state.
    component._isLive = live;
    if (live) _scene.Enlist(component);
    _scene._faults.Guard([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void GameObject::NotifyTransformChanged() {
    // Nothing below an inactive object is active, so the whole branch can be left out.
    if (!_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (component->_isLive) component->OnTransformChanged();
    }
    for (const Transform* child : _transform.children()) child->gameObject().NotifyTransformChanged();
}

}  // namespace inkpaw
