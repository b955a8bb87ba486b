/*
 * Fills the container with the bull dog's parts, each wrapped around one of his components.
 */
#include "world/bull_dog/bull_dog_installer.hpp"

#include <functional>

#include "platform/physics/rigidbody.hpp"
#include "platform/scene/transform.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "world/bull_dog/bull_dog_states.hpp"

namespace inkpaw {

void _BullDogInstaller::InstallBindings(Container& container) {
    // std::ref passes the component itself, so the part works on the real object and not on a
    // copy.
    container.BindSingle<_BullDogTransform>(std::ref(_settings.transform));
    container.BindSingle<_BullDogAnim>(std::ref(_settings.skeletonAnimation), SetNameAnimBullDog());
    container.BindSingle<_BullDogRigidbody>(std::ref(_settings.rigidbody2D));
    container.BindSingle<_BullDogCollider>(std::ref(_settings.collider2D));
    // Bound under an id, this idle object answers the end of the first line, apart from those the
    // factory creates.
    container.BindSingleWithId<_IActionEndDrawLineFirstTimeable, _BullDogStateIdle>(
        _IdBindActionEndDrawLineFirstTime::BullDogIdle);
}

_DataNameAnimBullDog _BullDogInstaller::SetNameAnimBullDog() {
    return {.hit = "hit", .idle = "idle", .stun = "stun"};
}

}  // namespace inkpaw
