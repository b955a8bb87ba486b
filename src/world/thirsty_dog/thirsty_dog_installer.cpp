/*
 * Registers the dog's transform wrapper and its animation player with the container, both built on
 * objects of the scene.
 */
#include "world/thirsty_dog/thirsty_dog_installer.hpp"

#include <functional>

#include "platform/scene/game_object.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {

void _ThirstyDogInstaller::InstallBindings(Container& container) {
    container.BindSingle<_ThirstyTransform>(std::ref(_settings.transform));
    // std::ref and std::cref pass the skeleton and the dog by reference, as the constructor takes
    // them; the name table goes by value.
    container.BindSingle<_ThirstyDogAnim>(std::ref(_settings.skeletonAnimation),
                                          std::cref(gameObject().Get<_ThirstyDog>()), SetNameAnimThirstyDog());
}

_DataNameAnimThirstyDog _ThirstyDogInstaller::SetNameAnimThirstyDog() {
    return {
        .drinkMilk = "drink milk",
        .happy = "happy",
        .idle = "idle",
        .sleep = "sleep",
        .sleepToDrink = "sleep to drink",
    };
}

}  // namespace inkpaw
