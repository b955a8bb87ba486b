/*
 * Sets up the thirsty dog and runs his state changes. A start or replay takes his placement from
 * the level's record and then enters `Idle`, using the transform and the state factory resolved in
 * `Inject`.
 */
#include "world/thirsty_dog/thirsty_dog.hpp"

#include "core/my_tag_game_object.hpp"
#include "platform/base/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "world/level_objects.hpp"
#include "world/placement.hpp"
#include "world/thirsty_dog/thirsty_dog_installer.hpp"
#include "world/thirsty_dog/thirsty_dog_states.hpp"

namespace inkpaw {

_ThirstyDog& _ThirstyDog::Build(GameObject& object) {
    BuildThirstyDog(object);
    // The settings need the object's `SkeletonAnimation`, so `BuildThirstyDog` must have run by
    // now.
    object.Add<_ThirstyDogInstaller>(
        _ThirstyDogInstaller::Settings{object.transform(), object.Get<SkeletonAnimation>()});
    return object.Add<_ThirstyDog>();
}

void _ThirstyDog::Inject(Container& container) {
    Constructor(container.Resolve<_ThirstyTransform>(), container.Resolve<_ThisrtyDogFactory>());
}

void _ThirstyDog::Constructor(_ThirstyTransform& transform, _ThisrtyDogFactory& factory) {
    _thirstyTransform = &transform;
    _thisrtyDogFactory = &factory;
}

void _ThirstyDog::InitThirstyDogWhenStartOrReplayGame(const _DataMap& data) {
    // Either missing part of the record throws here or on the next line, before the state is
    // touched.
    const _DataThirstyDogOnMap& record = Required(data.dataThirstyDogOnMap, "dataThirstyDogOnMap");
    _thirstyTransform->SetinfoBullDog(Required(record.infoThirstyDog, "infoThirstyDog"));
    ChangeStateThirstyDog(_StateThirstyDog::Idle);
}

void _ThirstyDog::ChangeStateThirstyDog(_StateThirstyDog state) {
    // There is no test for an unchanged state, so a replay in `Idle` leaves it and enters a new
    // one.
    _state.Leave(scene());
    _state.Enter(_thisrtyDogFactory->CreateStateThirstyDog(state));
    // Set after `Enter`, so code that runs during the entry still reads the previous state from
    // `stateThirstyDog()`.
    _stateThirstyDog = state;
}

void _ThirstyDog::OnCollisionEnter(Collider& other) {
    if (other.gameObject().Find<_IMainTagable>()) Log::Info("bbbbbbb");
}

}  // namespace inkpaw
