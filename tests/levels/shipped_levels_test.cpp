
/*
 * Plays the shipped levels in a simulated game and checks which drawings win them. Shipped decodes
 * a level and its hint; the EachLevel tests run once per level index to compare it with its scene,
 * play its hints and measure how often careless play wins. The tests named after single levels
 * take spots and strokes from the hint, swap in other shapes and check both that a shape was taken
 * and whether it won. OneRun instead keeps one game through all the levels, so progress, popups
 * and coins carry over from each win to the next.
 */
#include <algorithm>
#include <memory>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/game_scene.hpp"
#include "data/record_file.hpp"
#include "platform/storage/assets.hpp"
#include "support/level_trials.hpp"
#include "support/paths.hpp"
#include "tools/scene_export.hpp"

namespace inkpaw {
namespace {

// Levels count from zero, so the last index is 44.
constexpr int kLevelCount = 45;
// Below this level random drawing may win as often as it likes.
constexpr int kFirstPuzzle = 5;
/// From here on a level's idea is needed, and from the second here a plain try almost never wins.
constexpr int kFirstIdea = 10;
// From here on at most 1 % of the plain shapes taken may win, instead of 5 %.
constexpr int kFirstHard = 30;
/// A level that takes fewer plain shapes than this cannot be judged by their share: one win would already be too many.
constexpr int kFewestToJudge = 20;
/// Levels that take only a few shapes, each judged by a test of its own idea instead.
constexpr std::array kJudgedByTheirIdea{27};  // FirstBallLevel
// Portrait screens of 16:9, 20:9 and 4:3, so the hints must hold on both a taller and a squatter
// view than 1080 by 1920.
const Vector2 kScreens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

/// As the game reads it: through the catalogs.
TestLevel Shipped(int index) {
    const GameSetup setup = GameSetup::Shipped(Assets{SourceDir() / "assets"});
    // The quotient picks the group and the remainder the file in it, so the catalogs must list the
    // levels in order, with every group before the last one full.
    const FileAsset& map = setup.levels.fileMap.at(index / kFilesPerGroup).arrFileMap.at(index % kFilesPerGroup);
    // The hints use the same two indices as the maps, so both catalogs must keep the same order.
    const auto& hint = setup.hints.fileLintHint.at(index / kFilesPerGroup).arrFileLineHInt.at(index % kFilesPerGroup);
    // The map is unwrapped here, so a level without one fails at once. The decoded hint is passed
    // on as it is, and the tests that need it unwrap it.
    return {FromFileBytes<_DataMap>(map.bytes()).value(), FromFileBytes<_DataLineHint>(hint.value().bytes())};
}

// The parameter is the level index.
class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsShippedAsItsSceneExports) {
    Assets assets{SourceDir() / "assets"};
    // File names have two digits: level 7 is read from levels/07.json.
    const LevelRecords fresh = RecordsOfScene(SourceDir() / fmt::format("levels/{:02}.json", GetParam()), assets);
    const TestLevel shipped = Shipped(GetParam());
    EXPECT_EQ(fresh.number, GetParam());
    EXPECT_TRUE(fresh.map == shipped.map && fresh.hint == shipped.hint) << "export the scene again";
}

TEST_P(EachLevel, IsWonByItsHintsFromAColdStartOnEveryScreen) {
    for (const Vector2 screen : kScreens) {
        // Each screen gets a game of its own, so nothing loaded or won on one size helps on the
        // next.
        Game game{GameOptions{.screen = {screen}}};
        game.OpenLevel(GetParam());
        EXPECT_TRUE(WinsByHints(game)) << screen.x << "x" << screen.y;
    }
}

TEST_P(EachLevel, ForgivesAnUnsteadyHandButIsNotWonByWaitingOrLuck) {
    const TestLevel level = Shipped(GetParam());
    {
        // The idle game ends with this block, before the measuring starts.
        Game idle{level, GetParam()};
        EXPECT_FALSE(WinsByWaiting(idle));
    }

    const WinRates rates = WinRates::Measure(level, GetParam());
    fmt::print("level {}: by hand {} of {} at {} a frame, by luck {}/{}\n", GetParam(), fmt::join(rates.byHand, ", "),
               WinRates::kTriesByHand, fmt::join(WinRates::kHandSpeeds, ", "), rates.byLuck, WinRates::kTriesByLuck);
    for (std::size_t speed = 0; speed < WinRates::kHandSpeeds.size(); ++speed) {
        // Every hand speed must reach 9 wins by itself; a good rate at one speed does not make up
        // for a poor one at another.
        EXPECT_GE(rates.byHand.at(speed), 9) << "at " << WinRates::kHandSpeeds.at(speed) << " a frame";
    }
    // Before kFirstPuzzle the limit is the number of tries itself, so the check cannot fail there.
    // From level 5 on no more than a quarter of the random tries may win.
    EXPECT_LE(rates.byLuck, GetParam() < kFirstPuzzle ? WinRates::kTriesByLuck : WinRates::kTriesByLuck / 4);
}

TEST_P(EachLevel, NeedsItsIdeaAndNotAPlainShape) {
    const PlainShapeWins wins = PlainShapeWins::Measure(Shipped(GetParam()), GetParam());
    std::vector<std::string> kinds;
    for (std::size_t kind = 0; kind < PlainShapeWins::kKinds.size(); ++kind) {
        // Only kinds that won are listed, so the printed line names the shapes to look at when a
        // level proves too easy.
        if (wins.wonByKind.at(kind) > 0) {
            kinds.push_back(fmt::format("{} {}", PlainShapeWins::kKinds.at(kind).name, wins.wonByKind.at(kind)));
        }
    }
    fmt::print("level {}: plain shapes won {} of {} taken ({:.1f} %){}{}\n", GetParam(), wins.won, wins.taken,
               100.0 * wins.share(), kinds.empty() ? "" : ": ", fmt::join(kinds, ", "));

    // Earlier levels are measured and printed but not judged.
    if (GetParam() < kFirstIdea) return;
    if (std::ranges::count(kJudgedByTheirIdea, GetParam()) > 0) {
        // Keeps the exemption honest: once such a level takes 20 plain shapes or more, this fails,
        // and the level has to leave the list and be judged by its share.
        EXPECT_LT(wins.taken, kFewestToJudge) << "takes enough plain shapes to be judged by their share";
        return;
    }
    // One win in 19 is already 5.3 %, over the 5 % limit, while one in 20 just meets it. From
    // kFirstHard on a single win needs 100 shapes taken to stay within 1 %.
    EXPECT_GE(wins.taken, kFewestToJudge) << "takes too few plain shapes to be judged by their share";
    EXPECT_LE(wins.share(), GetParam() < kFirstHard ? 0.05 : 0.01) << "a plain first try wins";
}

// Range leaves out its end, so this runs levels 0 to 44.
INSTANTIATE_TEST_SUITE_P(Shipped, EachLevel, testing::Range(0, kLevelCount));

TEST(FirstBallLevel, TakesShapesOnlyInTheRoundWindowAndOnlyRoundOnesRollAllTheWay) {
    constexpr int kFirstBall = 27;
    // The hint's first spot serves as the middle of the window, and the loops, the blocks and the
    // ball below are all placed by it.
    const Vector2 window = Shipped(kFirstBall).hint->posLineHint->at(0);
    for (const Vector2 elsewhere : {Vector2{-0.2f, 2.6f}, {0.5f, 3.3f}, {1.8f, 3.5f}, {-2.2f, 1.2f}, {0.0f, 0.8f}}) {
        Game game{};
        game.OpenLevel(kFirstBall);
        game.DrawLoop(elsewhere, 0.45f);
        game.Wait(1s);
        // A drawing that is refused leaves no shape behind, so zero means the spot lies outside
        // the window.
        EXPECT_EQ(game.Shapes(), 0) << elsewhere.x << ", " << elsewhere.y;
    }
    // What a player who does not know the ball draws in a round window: a loop of its size. Corners stall on the run.
    Random random{kFirstBall};
    for (const float perFrame : WinRates::kHandSpeeds) {
        int won = 0;
        for (int i = 0; i < WinRates::kTriesByHand; ++i) {
            Game game{};
            game.OpenLevel(kFirstBall);
            // The pace, the offset and the radius all come from one generator with a fixed seed,
            // so each run of the test tries the same loops. Adding or reordering a draw changes
            // all the loops after it.
            game.pace = Pace{perFrame, random.Range(0.0f, 1.0f)};
            const Vector2 offset{random.Range(-0.04f, 0.04f), random.Range(-0.04f, 0.04f)};
            game.DrawLoop(window + offset, random.Range(0.4f, 0.5f));
            // A win counts as 1 and a miss as 0.
            won += game.Reaches(IsWon, 15s);
        }
        EXPECT_GE(won, 9) << "loops at " << perFrame << " a frame";
    }
    for (const Vector2 size : {Vector2{0.6f, 0.6f}, {0.8f, 0.4f}}) {
        Game game{};
        game.OpenLevel(kFirstBall);
        game.DrawStroke(Block(window, size));
        game.Wait(1s);
        // The block must have been taken, or the check below would pass merely because nothing was
        // drawn.
        EXPECT_EQ(game.Shapes(), 1);
        EXPECT_FALSE(game.Reaches(IsWon, 15s)) << "a block of " << size.x << " by " << size.y;
    }
    Game game{};
    game.OpenLevel(kFirstBall);
    // The real ball, let go at the same spot, must win; otherwise the failures above would say
    // nothing about the corners.
    game.DropBall(window);
    EXPECT_TRUE(game.Reaches(IsWon, 15s));
}

TEST(DuckUnderACup, ASlabAsWideAsThePondsMouthPressesTheDuckDownButItSlipsAwayBelow) {
    constexpr int kDuckUnderACup = 29;
    // Two of these slabs are narrower but much taller than the first, so more weight does not win
    // either.
    for (const Vector2 size : {Vector2{1.9f, 0.5f}, {1.6f, 1.6f}, {0.9f, 0.9f}}) {
        Game game{};
        game.OpenLevel(kDuckUnderACup);
        game.DrawStroke(Block({0.0f, 0.5f}, size));
        game.Wait(1s);
        // Tells a slab that was taken and failed from one that was refused.
        EXPECT_EQ(game.Shapes(), 1);
        EXPECT_FALSE(game.Reaches(IsWon, 15s)) << "a slab of " << size.x << " by " << size.y;
    }
}

TEST(KickerAtTheWall, NoPoleTopplesOverTheWallAndTheBallOrADrawnWheelJumpsItOnlyOffTheKicker) {
    constexpr int kKicker = 34;
    const TestLevel level = Shipped(kKicker);
    // The second step of the hint is the spot where the ball is dropped.
    const Vector2 ballSpot = level.hint->posLineHint->at(1);
    for (const Vector2 spot : {Vector2{0.0f, 3.0f}, {0.4f, 0.5f}, {0.6f, -2.1f}}) {
        Game game{};
        game.OpenLevel(kKicker);
        game.DrawStroke(Block(spot, {0.3f, 1.6f}));
        EXPECT_FALSE(game.Reaches(IsWon, 15s)) << "a pole at " << spot.x << ", " << spot.y;
    }
    {
        Game game{};
        game.OpenLevel(kKicker);
        // Skips the hint's first stroke, so the ball comes down with no kicker in place and must
        // not get over.
        game.DropBall(ballSpot);
        EXPECT_FALSE(game.Reaches(IsWon, 15s)) << "a ball without the kicker";
    }
    // What a player who does not know the ball draws at the top of the slide.
    Game game{};
    game.OpenLevel(kKicker);
    // The first step's stroke is the kicker. It gets three seconds to settle before the wheel
    // comes, since the wheel needs it at rest in its place.
    game.DrawStroke(level.hint->dataListLineHints->at(0));
    game.Wait(3s);
    game.DrawLoop({-1.5f, 3.0f}, 0.4f);
    EXPECT_TRUE(game.Reaches(IsWon, 15s));
}

TEST(LeapingDonut, FliesOverAWallAsTallAsAPoleButNotOverOneThatReachesTheShelf) {
    constexpr int kLeapingDonut = 30;
    constexpr float kFloor = -4.12f;
    // Each stands on the floor between the lip and the drain. The tallest reach up to the shelf, where the hatching
    // ends at its corner, and must still be taken.
    const struct {
        float middle;
        float width;
        float height;
        bool isWon;
    } walls[] = {{1.2f, 0.3f, 1.6f, false}, {1.45f, 0.3f, 1.6f, false}, {1.0f, 0.6f, 1.6f, false},
                 {0.9f, 0.8f, 1.9f, false}, {1.05f, 0.6f, 3.0f, true},  {0.8f, 0.6f, 3.3f, true},
                 {1.2f, 0.5f, 2.8f, true}};
    for (const auto& wall : walls) {
        Game game{};
        game.OpenLevel(kLeapingDonut);
        // Block takes its centre, so half the height is added to put the lower edge 0.15 above the
        // floor. A wall 1.6 tall has its centre at -4.12 + 0.15 + 0.8 = -3.17 and its top at
        // -2.37.
        game.DrawStroke(Block({wall.middle, kFloor + 0.15f + wall.height / 2.0f}, {wall.width, wall.height}));
        game.Wait(1s);
        EXPECT_EQ(game.Shapes(), 1) << wall.height << " tall at " << wall.middle;
        // Checks both ways: the low walls must fail as surely as the tall ones must win.
        EXPECT_EQ(game.Reaches(IsWon, 15s), wall.isWon) << wall.height << " tall at " << wall.middle;
    }
}

TEST(Ferry, AWheelDrawnOverTheChimneyIsFetchedAsTheHeldBallIs) {
    constexpr int kFerry = 33;
    // Copied out, because the level that Shipped returns is gone at the end of this line.
    const _DataLineHint hint = Shipped(kFerry).hint.value();
    // Both hint lists are indexed by step: steps 0 and 2 are strokes, and step 1 is the spot of
    // the held ball, which the wheel replaces here.
    const Vector2 chimney = hint.posLineHint->at(1);
    for (const float perFrame : WinRates::kHandSpeeds) {
        for (const float radius : {0.3f, 0.34f}) {
            Game game{};
            game.OpenLevel(kFerry);
            // The second value is fixed rather than random, so a failure depends on the speed and
            // the radius alone.
            game.pace = Pace{perFrame, 0.5f};
            game.DrawStroke(hint.dataListLineHints->at(0));
            game.Wait(3s);
            // Drawn 0.1 below the ball's spot, and given three seconds to come to rest before the
            // last stroke.
            game.DrawLoop(chimney - Vector2{0.0f, 0.1f}, radius);
            game.Wait(3s);
            game.DrawStroke(hint.dataListLineHints->at(2));
            EXPECT_TRUE(game.Reaches(IsWon, 15s)) << "a wheel of " << radius << " at " << perFrame << " a frame";
        }
    }
}

TEST(Hump, AWheelDrawnWhereTheBallIsHeldRollsOverToHimAsTheBallDoes) {
    constexpr int kHump = 28;
    const Vector2 spot = Shipped(kHump).hint->posLineHint->at(0);
    for (const float perFrame : WinRates::kHandSpeeds) {
        for (const float radius : {0.3f, 0.4f, 0.5f}) {
            Game game{};
            game.OpenLevel(kHump);
            game.pace = Pace{perFrame, 0.5f};
            // The wheel is the only thing drawn, so it has to win from the ball's spot without any
            // other help.
            game.DrawLoop(spot, radius);
            EXPECT_TRUE(game.Reaches(IsWon, 15s)) << "a wheel of " << radius << " at " << perFrame << " a frame";
        }
    }
}

TEST(Ladle, PoursBlocksOfEverySizePastTheNeckIntoTheBath) {
    constexpr int kLadle = 18;
    // Pairs of side lengths, with the larger block first in one case and second in the others.
    for (const auto& [first, second] : {std::pair{0.6f, 0.8f}, {0.8f, 0.6f}, {0.6f, 1.1f}, {0.8f, 1.0f}}) {
        Game game{};
        game.OpenLevel(kLadle);
        // A Vector2 made from one number has it on both axes, so the blocks are square.
        game.DrawStroke(Block({0.1f, 1.25f}, Vector2{first}));
        game.Wait(3s);
        game.DrawStroke(Block({0.3f, 2.2f}, Vector2{second}));
        EXPECT_TRUE(game.Reaches(IsWon, 15s)) << first << " then " << second;
    }
}

TEST(CrankUnderARoof, PressingTheNearArmOrTheSeesawAloneNeverKicksTheDuck) {
    constexpr int kCrank = 38;
    const _DataLineHint hint = Shipped(kCrank).hint.value();
    // Starts a new game with the hint's first stroke drawn and settled. The game stays in one
    // place behind the pointer, and the caller owns it.
    const auto withTheCradle = [&] {
        auto game = std::make_unique<Game>();
        game->OpenLevel(kCrank);
        game->DrawStroke(hint.dataListLineHints->at(0));
        game->Wait(3s);
        return game;
    };
    // The roof leaves only the near arm, and whatever lands on it turns the crank away from the duck.
    for (const auto& [centre, size] : {std::pair{Vector2{-0.9f, 2.8f}, Vector2{0.5f, 0.5f}},
                                       {Vector2{-0.8f, 3.2f}, Vector2{0.9f, 0.9f}},
                                       {Vector2{-0.6f, 3.2f}, Vector2{0.3f, 1.2f}}}) {
        const auto game = withTheCradle();
        game->DrawStroke(Block(centre, size));
        game->Wait(1s);
        // The cradle is one shape and the block the other; with only one the block was refused and
        // the check below would prove nothing.
        EXPECT_EQ(game->Shapes(), 2);
        EXPECT_FALSE(game->Reaches(IsWon, 15s)) << size.x << " by " << size.y << " on the near arm";
    }
    {
        const auto game = withTheCradle();
        game->DrawLoop({-0.9f, 2.8f}, 0.3f);
        game->Wait(1s);
        EXPECT_EQ(game->Shapes(), 2);
        EXPECT_FALSE(game->Reaches(IsWon, 15s)) << "a wheel on the near arm";
    }
    // The seesaw's own weight rests on the near arm without turning the crank far enough.
    const auto game = withTheCradle();
    // This is the hint's own second stroke, but nothing follows it, so the win must depend on a
    // later step.
    game->DrawStroke(hint.dataListLineHints->at(1));
    game->Wait(1s);
    EXPECT_EQ(game->Shapes(), 2);
    EXPECT_FALSE(game->Reaches(IsWon, 15s)) << "the seesaw without a weight";
}

/// A shape laid along the bank under the hint's bar: `from` units further down than the bar, and nearer the ground.
std::vector<Vector2> AlongTheBank(const std::vector<Vector2>& bar, float from, Vector2 size) {
    // The bar's first two corners give its long side. They must differ, as a zero vector cannot be
    // normalized.
    const Vector2 down = glm::normalize(bar.at(1) - bar.at(0));
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    const Vector2 up{-down.y, down.x};
    // Corner 3 is the end of the bar's lower side, so the bar needs at least four corners.
    const Vector2 start = bar.at(3) + from * down - 0.1f * up;
    // Keeps the bar's corner order. With down (1, 0), a start of (0, 0) and a size of 0.5 by 0.3
    // the corners are (0, 0.3), (0.5, 0.3), (0.5, 0) and (0, 0).
    return {start + size.y * up, start + size.x * down + size.y * up, start + size.x * down, start};
}

TEST(CrackInTheBank, TakesEveryShortShapeDownAndOnlyALongOneRidesOver) {
    constexpr int kCrack = 15;
    const std::vector<Vector2> bar = Shipped(kCrack).hint->dataListLineHints->at(0);
    struct Slide {
        std::string_view name;
        float from;
        Vector2 size;
        bool isWon;
    };
    // From the top of the tunnel a shape reaches the most speed it can, and a short one must not fly the crack at it.
    for (const Slide slide : {
             // Lengths up to 1.8 must fall into the crack and those from 2.5 must cross it.
             // Nothing between the two is pinned, so a change of the level may move the limit
             // within that gap.
             Slide{"pebble", 0.0f, {0.5f, 0.5f}, false},
             {"block", 0.0f, {0.9f, 0.9f}, false},
             {"pole", 0.0f, {1.6f, 0.3f}, false},
             {"plank", 0.0f, {1.7f, 0.3f}, false},
             {"plank half way down", 1.0f, {1.7f, 0.3f}, false},
             {"long plank", 0.0f, {1.8f, 0.3f}, false},
             {"bar", 0.0f, {2.65f, 0.35f}, true},
             {"thin bar lower down", 0.4f, {2.5f, 0.3f}, true},
         }) {
        Game game{};
        game.OpenLevel(kCrack);
        game.DrawStroke(AlongTheBank(bar, slide.from, slide.size));
        game.Wait(1s);
        EXPECT_EQ(game.Shapes(), 1) << slide.name;
        EXPECT_EQ(game.Reaches(IsWon, 15s), slide.isWon) << slide.name;
    }
}

/// Closes whatever comes between a win and its popup, then presses Continue.
void GoOn(Game& game) {
    // Either an ad or a popup may come first after a win, so this waits for whichever it is.
    game.RunUntil([](Game& now) { return !now.Ad().empty() || !now.Popups().empty(); });
    if (!game.Ad().empty()) game.ClickWhenReady("ad-close");
    game.Wait(1s);
    // An ad has to be closed first, since a popup must be open by now for back() to have an
    // element.
    if (game.Popups().back() == "UI_Rate") game.Back();
    game.ClickWhenReady("continue");
    // The caller reads the level number straight after this, so the next level must be open by the
    // time it returns.
    game.Wait(4s);
}

// The parameter is the screen size.
class OneRun : public testing::TestWithParam<Vector2> {};

TEST_P(OneRun, WinsEveryLevelFromFirstToLastByItsHints) {
    Game game{GameOptions{.screen = {GetParam()}}};
    game.ClickWhenReady("play");
    game.Wait(3s);
    for (int level = 0; level < kLevelCount; ++level) {
        // Asserts rather than expects, because a level that was not won or not left makes all the
        // later ones meaningless.
        ASSERT_EQ(game.Level(), level);
        ASSERT_TRUE(WinsByHints(game)) << "level " << level;
        GoOn(game);
    }
    // One past the last index: winning level 44 unlocks number 45.
    EXPECT_EQ(game.MaxLevel(), kLevelCount);
    // Each win pays 50 once, 2250 in all; a reward lost or paid twice along the way shows here.
    EXPECT_EQ(game.Coins(), kLevelCount * 50);
}

INSTANTIATE_TEST_SUITE_P(Shipped, OneRun, testing::ValuesIn(kScreens));

}  // namespace
}  // namespace inkpaw
