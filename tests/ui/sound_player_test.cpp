/*
 * Starts sounds through taps or through the player itself, then reads the list that the audio
 * device keeps of what it has played. IsMusicPlaying and ShowsIcon turn that list and the scene's
 * images into yes or no answers about the sound switch.
 */
#include "ui/sound_player.hpp"

#include <set>

#include "platform/render/picture.hpp"
#include "ui/screens.hpp"

namespace inkpaw::screens {
namespace {

// Takes a looped sound that has not been stopped for the music, so a clip played once never
// counts.
bool IsMusicPlaying(Game& game) {
    return std::ranges::any_of(game.audio().played, [](const auto& sound) { return sound.loop && !sound.isStopped; });
}

bool ShowsIcon(Game& game, std::string_view picture) {
    return std::ranges::any_of(game.scene().FindAllOfType<Image>(),
                               [&](const Image* image) { return image->sprite && image->sprite->name == picture; });
}

TEST(Sound, AClickIsLoudAndCutsOffTheSoundBeforeItButNotTheMusic) {
    Game game{Player()};
    game.Click("settings");
    const auto& played = game.audio().played;
    // Stopped sounds stay in the list in the order they began, so the meow is still at index 1
    // after the click cut it off.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1].clip, "meow");
    EXPECT_TRUE(played[1].isStopped);
    EXPECT_EQ(played[2].clip, "click");
    EXPECT_EQ(played[2].volume, 2.0f);
    EXPECT_TRUE(IsMusicPlaying(game));
}

TEST(Sound, BothSwitchesShareOneSettingThatIsSaved) {
    Game game{Player()};
    Tap(game, "settings");
    Tap(game, "sound");
    EXPECT_FALSE(IsMusicPlaying(game));
    EXPECT_TRUE(ShowsIcon(game, "ui/icon_sound_off"));

    // Emptied here, so that the check after the restart sees only sounds started from now on.
    game.audio().played.clear();
    game.Restart();
    ReachLevel(game);
    Tap(game, "pause");
    EXPECT_THAT(game.audio().played, IsEmpty());
    EXPECT_TRUE(ShowsIcon(game, "ui/icon_sound_off"));
    Tap(game, "sound");
    EXPECT_TRUE(IsMusicPlaying(game));
    EXPECT_TRUE(ShowsIcon(game, "ui/icon_sound_on"));
}

TEST(Sound, AWinPicksAmongItsClipsAndAnUnknownKindIsRefused) {
    Game game{Player()};
    auto& player = game.Get<_IPlaySoundClickable>();
    const auto clipsOf = [&](_TypeSounds type) {
        std::set<std::string> clips;
        // If both win clips are equally likely, thirty draws miss one with a chance of 2 in 2^30.
        for (int i = 0; i < 30; ++i) {
            player.PlaySound(type, 1.0f);
            clips.insert(game.audio().played.back().clip);
        }
        return clips;
    };
    EXPECT_THAT(clipsOf(_TypeSounds::GameWin), ElementsAre("win_1", "win_2"));
    EXPECT_THAT(clipsOf(_TypeSounds::SoundBullDogIdle2), ElementsAre("bark_2"));
    EXPECT_THAT([&] { clipsOf(_TypeSounds{7}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("don't found type sound in data")));
}

}  // namespace
}  // namespace inkpaw::screens
