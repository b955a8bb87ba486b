/*
 * Plays small levels to check the cat: when it leaves its box, how long it walks, which way it
 * faces, what it refuses and what it wears. The tests drive the game by drawing shapes or opening
 * levels, then read the outcome from the skeleton's animation and attachments, from the shown
 * objects and from the count of wins and sounds. The skin tests call the skin classes directly,
 * and one of them goes through the saved data to see that a skin outlives a change of level.
 */
#include "world/cat/cat.hpp"

#include "data/data_game.hpp"
#include "platform/base/random.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/text_renderer.hpp"
#include "ui/ui_in_game.hpp"
#include "world/cat/cat_bone_follower.hpp"
#include "world/cat/cat_skeleton_anim.hpp"
#include "world/cat/cat_skin.hpp"
#include "world/cat/skin_cat_using.hpp"
#include "world/looking.hpp"

namespace inkpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;
using enum _TagInGame;

// Reads the slots in a fixed order and leaves out the empty ones, so the tests can compare the
// result with an ordered list. A slot missing from this list would go unnoticed by them.
std::vector<std::string> Worn(const Game& game) {
    std::vector<std::string> worn;
    for (const char* slot : {"hat", "glass", "necklace", "shirt", "band"}) {
        const std::string_view shown = SkeletonOf<_Cat>(game).attachment(slot);
        if (!shown.empty()) worn.push_back(std::string{slot} + ": " + std::string{shown});
    }
    return worn;
}

TEST(GiftBoxCat, StaysInWhileThePlankLiesOnItsBox) {
    Game game{levels::GiftBox()};
    game.DrawLoop({-2.0f, 0.0f}, 0.3f);
    EXPECT_FALSE(game.Reaches(IsWon, 8s));
}

TEST(GiftBoxCat, ComesOutAtItsOwnSizeAndIsBoxedAgainByAReplay) {
    TestLevel level = levels::GiftBox();
    // The level gives the boxed cat half size, yet the check after the win expects a scale of 1:
    // the scale in the level must not carry over to the cat that comes out.
    level.map.dataCatOnMap->infoCat->scale = {0.5f, 0.5f};
    Game game{level};
    levels::WinGiftBox(game);
    game.RunUntil(IsWon);
    EXPECT_THAT(Shown(game, BoxMap1), IsEmpty());
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "box open cat");
    EXPECT_EQ(TransformOf(game, Cat).localScale().x, 1.0f);
    game.RunUntil(ShowsWinPopup);
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "idle");

    Replay(game);
    EXPECT_THAT(Shown(game, BoxMap1), SizeIs(1));
    // An empty name means that no animation is playing, so the replay has to clear the idle one
    // that the win popup left running.
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "");
}

TEST(GiftBoxCat, IsSwitchedOffUntilTheWinOnTheFirstLevelOnly) {
    EXPECT_THAT(Shown(Game{levels::GiftBox()}, Cat), SizeIs(1));
    // The second argument picks the level's place in the catalogue, and 0 is the first. The game
    // above, made without it, shows its cat from the start.
    Game first{levels::GiftBox(), 0};
    EXPECT_THAT(Shown(first, Cat), IsEmpty());
    levels::WinGiftBox(first);
    first.RunUntil(IsWon);
    EXPECT_THAT(Shown(first, Cat), SizeIs(1));
}

TEST(GiftBoxCat, LeavingAsTheBoxOpensDoesNotFreezeTheNextCat) {
    Game game{WithLevels({levels::Floor(), levels::Floor(), levels::GiftBox()})};
    game.OpenLevel(2);
    levels::WinGiftBox(game);
    game.RunUntil(IsWon);
    // Leaves at the very moment of the win, while the opening of the box is still under way. The
    // next cat must play its own looping animation and not inherit the halted one.
    game.OpenLevel(1);
    EXPECT_EQ(SkeletonOf<_Cat>(game).animationName(), "idle_boring");
    EXPECT_TRUE(SkeletonOf<_Cat>(game).loop);
}

TEST(WashingCat, WalksForTheSquareOfTheDistanceAndOnlyOnce) {
    TestLevel level = levels::ShallowPool();
    // The bath is 1.5 away, so the walk should take 1.5 squared, or 2.25 seconds. At 60 frames a
    // second that is 135 frames, with 2 to spare either way.
    level.map.dataCatOnMap->posFinishCat = level.map.dataCatOnMap->infoCat->pos + Vector2{-1.5f, 0.0f};
    Game game{level};
    game.DrawLoop({1.7f, 3.4f}, 0.25f);
    game.DrawLoop({0.5f, 3.4f}, 0.25f);
    game.RunUntil(IsWon);
    const auto start = game.Frame();
    // The level counts as won before the walk, but the win is counted when the cat arrives, so the
    // frames between the two are the length of the walk.
    game.RunUntil([](Game& g) { return Wins(g) > 0; });
    EXPECT_NEAR(game.Frame() - start, 2.25 * 60, 2);
    // Long enough for a second walk to finish, had one been started. The count of wins must still
    // be 1.
    game.Wait(8s);
    EXPECT_EQ(TimesHeard(game, "splash"), 2);
    EXPECT_EQ(Wins(game), 1);
}

TEST(Cat, TurnedHalfAboutItsVerticalAxisItFacesLeftButTheCountdownStaysReadable) {
    TestLevel level = levels::Floor();
    const Vector2 place = level.map.dataCatOnMap->infoCat->pos;
    const auto legOf = [](const Game& game) {
        return game.Get<_CatBoneFollower>().GetPosBone(_TypeBoneFollower::PosBeforeLeg);
    };
    const Vector2 toLeg = legOf(Game{level}) - place;
    // If the leg were straight above the cat's place, its mirror image would be the same point and
    // the check below would pass without any turn.
    ASSERT_GT(std::abs(toLeg.x), 0.05f);

    level.map.dataCatOnMap->infoCat->rotation = RotationEuler({0.0f, 180.0f, 0.0f});
    Game game{level};
    EXPECT_THAT(legOf(game) - place, IsAt(-toLeg.x, toLeg.y));
    EXPECT_LT(game.Get<_Cat>().posObjectWithCat().x, place.x);
    EXPECT_THAT(Shown(game, Cat).at(0)->Get<BoxCollider>().bounds().size(), IsAt(0.9f, 1.2f));
    // The x axis of the text still points right in the world. Had the text turned with the cat,
    // this would be close to -1.
    EXPECT_GT(game.Get<_UI_InGame>().textCountDown().transform().localToWorld().x.x, 0.99f);
}

TEST(Cat, RefusesAStateAnAnimationAndABoneThatItDoesNotHave) {
    Game game{levels::Floor()};
    // StrEq compares the whole message, so the odd wording of these errors has to be kept to the
    // letter.
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::runtime_error>(StrEq(text)); };
    EXPECT_THAT([&] { game.Get<_Cat>().ChangeStateCat(_StateCat::Happy); }, failsWith("Error create factory cat"));
    EXPECT_THAT([&] { game.Get<_CatSkeletonAnim>().PlayAnimCat(_StateAnimCat{9}); },
                failsWith("State anim cat doesn't suitable"));
    EXPECT_THAT([&] { game.Get<_CatBoneFollower>().GetPosBone(_TypeBoneFollower{2}); },
                failsWith("hace a error when get name bone, can't fine type bone"));
}

TEST(CatSkin, EachPathReplacesWhatItsTableSays) {
    Game game{levels::Floor()};
    auto& skin = game.Get<_CatSkin>();
    // Puts on all sixteen of each kind in turn. Just the last hat and the last clothes may remain,
    // which shows that each call removes what the one before it put on.
    for (std::uint8_t item = 0; item < 16; ++item) {
        skin.SetSkinHatCat(_SkinHatsCat{item});
        skin.SetSkinClothCat(_SkinClothesCat{item});
    }
    EXPECT_THAT(Worn(game), ElementsAre("hat: hat/hat15", "necklace: clothes/clothes15"));

    // This hat goes in the glass slot and these clothes in the shirt slot, so the hat and necklace
    // slots must be emptied although nothing new fills them.
    skin.SetSkinHatCat(_SkinHatsCat::Hat7);
    skin.SetSkinClothCat(_SkinClothesCat::Cloth5);
    EXPECT_THAT(Worn(game), ElementsAre("glass: glass/hat6", "shirt: clothes/clothes5"));

    skin.SetSkinHatCat(_SkinHatsCat::Default);
    // These clothes fill two slots, necklace and band, and the shirt of the clothes before them is
    // expected to stay on.
    skin.SetSkinClothCat(_SkinClothesCat::Cloth2);
    EXPECT_THAT(Worn(game),
                ElementsAre("necklace: clothes/clothes2a", "shirt: clothes/clothes5", "band: band/clothes2b"));

    skin.SetSkinClothCat(_SkinClothesCat::Default);
    EXPECT_THAT(Worn(game), IsEmpty());
    EXPECT_THAT([&] { skin.SetSkinHatCat(_SkinHatsCat{16}); },
                ThrowsMessage<std::runtime_error>(StrEq("error: Get path skin")));
}

TEST(CatSkin, IsWornAgainAfterEachChangeOfKind) {
    Game game{WithLevels({levels::ShallowPool(), levels::DuckPond(), levels::GiftBox(), levels::DonutRamp()})};
    _DataSkinTypeBuy owned = game.Get<_DataGame>().dataSkinCat();
    // Changes a copy, which has no effect until it is handed back through SetDataSkinCat. Two hats
    // are marked as used, 2 and 7, and the lower one is the one expected on the cat.
    owned.dataBuyHats->at(0) = static_cast<std::uint8_t>(_TypeElementSkin::Bought);
    owned.dataBuyHats->at(2) = owned.dataBuyHats->at(7) = static_cast<std::uint8_t>(_TypeElementSkin::Used);
    game.Get<_DataGame>().SetDataSkinCat(owned);
    for (const int level : {0, 1, 2, 3}) {
        game.OpenLevel(level);
        // The gift box level is still opened, so that the next level is reached from it, but what
        // its cat wears is not checked.
        if (level == 2) continue;
        EXPECT_THAT(Worn(game), ElementsAre("hat: hat/hat2")) << level;
    }
}

TEST(RandomSkin, FindsWhatIsForSaleInEitherList) {
    Random random{1};
    _GetRandomSkinCat pick{random};
    using List = std::vector<std::uint8_t>;
    // Repeated because the class draws on a random source, so one round might try just one of the
    // ways through it. A 0 in either list gives true, while lists of 1 and 2 give false.
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(pick.IsHaveSkinRandomDataSkin({List{2, 1}, List{2, 0}}));
        EXPECT_TRUE(pick.IsHaveSkinRandomDataSkin({List{2, 0}, List{2, 1}}));
        EXPECT_FALSE(pick.IsHaveSkinRandomDataSkin({List{2, 1}, List{2, 1}}));
        EXPECT_THAT(pick.DoRandomValueInList({4, 9}), testing::AnyOf(4, 9));
    }
    EXPECT_THROW(pick.DoRandomValueInList({}), std::out_of_range);
}

}  // namespace
}  // namespace inkpaw
