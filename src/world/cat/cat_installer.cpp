/*
 * Binds one instance each of the cat's animation, transform, bone and skin services, and supplies
 * the animation and bone names they look up. The names are string literals, so the views that the
 * services keep stay valid.
 */
#include "world/cat/cat_installer.hpp"

#include <functional>

#include "platform/scene/game_object.hpp"
#include "platform/skeleton/bone_follower.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "world/cat/cat_skin.hpp"
#include "world/cat/cat_transform.hpp"

namespace inkpaw {

void _CatInstaller::InstallBindings(Container& container) {
    // The arguments follow the order of the service's constructor. std::ref makes the services
    // share the cat's own components.
    container.BindSingle<_CatSkeletonAnim>(SetNameAnimCatMain(), SetNameAnimCatMap1(),
                                           std::ref(_settings.skeletonAnimation), _settings.dataAnimGame);
    container.BindSingle<_CatTransform>(std::ref(_settings.transform));
    container.BindSingle<_CatBoneFollower>(std::ref(_settings.boneFollower), SetNameBone());
    // The same component as in the settings, since _Cat::Build puts the installer on the object
    // that it took the skeleton from.
    container.BindSingle<_CatSkin>(std::ref(gameObject().Get<SkeletonAnimation>()));
}

NameAnimCatMain _CatInstaller::SetNameAnimCatMain() {
    // These must match the animation names in the main skeleton's data.
    return {
        .beingRain = "being_flu_by_rain",
        .crabAttack = "crab_attack",
        .duckPlay = "duck_play",
        .hamburger = "hamburger",
        .idleBoring = "idle_boring",
        .movement = "movement",
        .washBall = "wash_ball",
        .win = "win",
        .humburger2 = "hamburger2",
    };
}

NameAnimCatMap1 _CatInstaller::SetNameAnimCatMap1() {
    return {.box = "box", .box_open = "box open", .box_open_cat = "box open cat", .idle = "idle"};
}

NameBone _CatInstaller::SetNameBone() {
    return {.beforeLeg3 = "front_b_leg3", .mouth = "mouth"};
}

}  // namespace inkpaw
