/*
 * Drives the bull dog as a state machine. The level's setup places him and enters Idle; from then
 * on ChangeStateBullDog swaps the state object, and collisions are passed to that object only when
 * the line is finished and he is still idle.
 */
#include "world/bull_dog/bull_dog.hpp"

#include "core/game_controller.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "world/bull_dog/bull_dog_installer.hpp"
#include "world/bull_dog/bull_dog_states.hpp"
#include "world/level_objects.hpp"
#include "world/placement.hpp"

namespace inkpaw {

// The order matters: BuildBullDog supplies the components that the settings fetch, and the
// installer binds the services that Inject resolves for _BullDog.
_BullDog& _BullDog::Build(GameObject& object) {
    BuildBullDog(object);
    object.Add<_BullDogInstaller>(_BullDogInstaller::Settings{object.transform(), object.Get<SkeletonAnimation>(),
                                                              object.Get<Rigidbody>(), object.Get<BoxCollider>()});
    return object.Add<_BullDog>();
}

void _BullDog::Inject(Container& container) {
    Constructor(container.Resolve<_BullDogTransform>(), container.Resolve<_BullDogStateFactory>(),
                container.Resolve<_BullDogRigidbody>(), container.Resolve<_GameController>());
}

void _BullDog::Constructor(_BullDogTransform& bullDogTransform, _BullDogStateFactory& bullDogStateFactory,
                           _BullDogRigidbody& bullDogRigidbody, _GameController& gameController) {
    _bullDogTransform = &bullDogTransform;
    _bullDogStateFactory = &bullDogStateFactory;
    _bullDogRigidbody = &bullDogRigidbody;
    _gameController = &gameController;
}

void _BullDog::InitBullDogWhenStartOrReplayGame(const _DataMap& data) {
    // He hangs where he is put until what he stands on has been built.
    _bullDogRigidbody->rigidbody2D().SetGravityScale(0.0f);
    // Required guards both records, the map's entry for him and the placement inside it, before
    // either is used.
    const _DataBullDogOnMap& record = Required(data.dataBullDogOnMap, "dataBullDogOnMap");
    _bullDogTransform->SetinfoBullDog(Required(record.infoBullDog, "infoBullDog"));
    ChangeStateBullDog(_StateBullDog::Idle);
}

void _BullDog::ChangeStateBullDog(_StateBullDog state) {
    // The old state is left before the new one is made. The enum is written last, so
    // stateBullDog() reports the old state until Enter has returned.
    _state.Leave(scene());
    _state.Enter(_bullDogStateFactory->CreateStateDog(state));
    _stateBullDog = state;
}

void _BullDog::OnCollisionEnter(Collider& other) {
    const _StateDrawLine line = _gameController->stateDrawLine;
    // A line still being drawn may touch him without effect.
    const bool isLineReleased =
        line == _StateDrawLine::EndDraw || line == _StateDrawLine::DropLineSpecial || line == _StateDrawLine::LineHint;
    if (isLineReleased && _stateBullDog == _StateBullDog::Idle) _state.OnCollisionEnter(other);
}

}  // namespace inkpaw
