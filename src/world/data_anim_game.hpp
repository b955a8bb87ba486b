#pragma once

namespace inkpaw {

class Assets;
struct SkeletonData;

/// The skeletons of the game's characters.
struct _DataAnimGame {
    const SkeletonData* catMenu = nullptr;
    /// The cat in its gift box.
    const SkeletonData* catMap1 = nullptr;
    const SkeletonData* catMain = nullptr;
    const SkeletonData* pitPull = nullptr;
    const SkeletonData* thirstydog = nullptr;

    static _DataAnimGame Load(Assets& assets);
};

}  // namespace inkpaw
