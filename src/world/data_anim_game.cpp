/*
 * Fetches five skeletons by name and keeps bare pointers to them, so the skeletons must stay
 * loaded while the result is in use.
 */
#include "world/data_anim_game.hpp"

#include "platform/storage/assets.hpp"

namespace inkpaw {

_DataAnimGame _DataAnimGame::Load(Assets& assets) {
    return {
        .catMenu = &assets.GetSkeleton("cat_menu"),
        .catMap1 = &assets.GetSkeleton("cat_box"),
        .catMain = &assets.GetSkeleton("cat_main"),
        .pitPull = &assets.GetSkeleton("bull_dog"),
        .thirstydog = &assets.GetSkeleton("thirsty_dog"),
    };
}

}  // namespace inkpaw
