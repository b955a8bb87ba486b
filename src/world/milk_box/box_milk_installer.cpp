/*
 * Binds the facade already on the object, then one each of the manager, the components and the
 * states. The manager and the state manager resolve their parts from this same container, so a
 * part dropped here would be missing from their `Inject`.
 */
#include "world/milk_box/box_milk_installer.hpp"

#include "world/milk_box/box_milk_manager.hpp"
#include "world/milk_box/box_milk_states.hpp"
#include "world/milk_box/facade_box_milk.hpp"

namespace inkpaw {

void _BoxMilkInstaller::InstallBindings(Container& container, GameObject& object) {
    container.BindInstance<_FacadeBoxMilk>(object.Get<_FacadeBoxMilk>());
    container.BindSingle<_BoxMilkManager>();
    container.BindSingle<_BoxMilkRotation>();
    container.BindSingle<_SpawnerMilk>();
    container.BindSingle<_SpriteBoxMilk>();
    container.BindSingle<_PlaneScaler>();
    container.BindSingle<_PosCamTextureFixing>();
    container.BindSingle<_BoxMilkStateManager>();
    container.BindSingle<_BoxMilkStateIdle>();
    container.BindSingle<_BoxStatePourMilk>();
    container.BindSingle<_BoxMilkStateFinish>();
}

}  // namespace inkpaw
