/*
 * Runs the set-up of a milk box by starting its components one at a time. The facade is the way
 * in: injection stores a handler there, and calling it leads through `InitBoxMilk` to the `Start`
 * of three components.
 */
#include "world/milk_box/box_milk_manager.hpp"

#include "platform/base/log.hpp"
#include "world/milk_box/facade_box_milk.hpp"

namespace inkpaw {

void _BoxMilkManager::Inject(Container& container) {
    Contructor(container.Resolve<_BoxMilkRotation>(), container.Resolve<_SpriteBoxMilk>(),
               container.Resolve<_SpawnerMilk>(), container.Resolve<_PlaneScaler>(),
               container.Resolve<_PosCamTextureFixing>(), container.Resolve<_FacadeBoxMilk>());
}

void _BoxMilkManager::Contructor(_BoxMilkRotation& rotation, _SpriteBoxMilk& sprite, _SpawnerMilk& spawnerMilk,
                                 _PlaneScaler& plane, _PosCamTextureFixing& cam, _FacadeBoxMilk& facadeBoxMilk) {
    // `GetComponentBoxMilk` uses the enum value as the index, so a new component needs the same
    // place in both lists.
    _listComponent = {&sprite, &spawnerMilk, &rotation, &plane, &cam};
    _facadeBoxMilk = &facadeBoxMilk;
    // The handler captures `this`, so it must not be called after the manager is gone.
    _facadeBoxMilk->initBoxMilkHandler = [this] { InitBoxMilk(); };
}

void _BoxMilkManager::InitBoxMilk() {
    Log::Info("dddddddddddddddddd");
    GetComponentBoxMilk(_TypeComponent::PlaneScaler);
    GetComponentBoxMilk(_TypeComponent::Sprite);
    GetComponentBoxMilk(_TypeComponent::PosCamFix);
}

void _BoxMilkManager::GetComponentBoxMilk(_TypeComponent type) {
    // Only the last type is remembered. The set-up ends with `PosCamFix` and begins with
    // `PlaneScaler`, so a second run still starts all three.
    if (type == _typeComponent) return;
    _typeComponent = type;
    _component = _listComponent.at(static_cast<std::size_t>(type));
    _component->Start();
}

}  // namespace inkpaw
