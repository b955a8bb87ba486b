/*
 * Declares the animation states, the two sets of names behind them and the service that plays them
 * on the cat's skeleton. The main set is reached through _StateAnimCat, the gift-box set only
 * through PlayAnimCatMap1.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "data/data_map.hpp"
#include "platform/timing/routine.hpp"
#include "world/data_anim_game.hpp"

namespace inkpaw {

class Container;
class Scheduler;
class SkeletonAnimation;
class _Attempt;

// A new entry also needs a field in NameAnimCatMain, a name in _CatInstaller and a case in
// GetNameAnimCatMain, which throws for a value it does not know.
enum class _StateAnimCat : std::uint8_t {
    BeingFlubyRain,
    CrabAttack,
    DuckPlay,
    Hamburger,
    IdleBoring,
    Movement,
    WashBall,
    Win,
    Hamburger2,
};

struct NameAnimCatMain {
    std::string_view beingRain;
    std::string_view crabAttack;
    std::string_view duckPlay;
    std::string_view hamburger;
    std::string_view idleBoring;
    std::string_view movement;
    std::string_view washBall;
    std::string_view win;
    std::string_view humburger2;
};

/// The animations of the cat in its gift box.
struct NameAnimCatMap1 {
    std::string_view box;
    std::string_view box_open;
    std::string_view box_open_cat;
    std::string_view idle;
};

/// Plays the cat's animations and swaps its skeleton.
class _CatSkeletonAnim {
public:
    _CatSkeletonAnim(const NameAnimCatMain& nameAnimCatMain, const NameAnimCatMap1& nameAnimCatMap1,
                     SkeletonAnimation& skeletonAnimation, const _DataAnimGame& dataAnimGame)
        : _nameAnimCatMain(nameAnimCatMain),
          _nameAnimCatMap1(nameAnimCatMap1),
          _skeletonAnimation(skeletonAnimation),
          _dataAnimGame(dataAnimGame) {}

    void Inject(Container& container);

    void PlayAnimCat(_StateAnimCat state);
    bool CheckStateAnimCat(_StateAnimCat state) const;
    std::string_view GetNameAnimCatMain(_StateAnimCat state) const;
    /// Starts afresh in the setup pose, without hat or clothes.
    void ChangeSkeletonDataAssetCat(_TypeCat typeCat);
    /// The cat comes out of its box.
    void PlayAnimCatMap1();

private:
    // Takes its own steps over time, so PlayAnimCatMap1 returns before the box has finished
    // opening.
    Routine WaitPlayAnimCatMap1();

    NameAnimCatMain _nameAnimCatMain;
    NameAnimCatMap1 _nameAnimCatMap1;
    SkeletonAnimation& _skeletonAnimation;
    // Holds both skeletons' data. ChangeSkeletonDataAssetCat dereferences catMap1 for the gift box
    // and catMain for the other kinds.
    _DataAnimGame _dataAnimGame;

    // Both are null until Inject has run, and the methods that play animations use them unchecked.
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
