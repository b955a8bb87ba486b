/*
 * Checks that the shipped pictures, sounds and skeletons can be used by the game's own loaders,
 * and that faults in them are reported clearly. The fixture lists the files on disk, so a newly
 * added picture or sound is tested without a change here. Sound faults show up as text on standard
 * error, which the sound tests capture and compare, with SDL's dummy driver in place of a sound
 * card.
 */
#include "platform/storage/assets.hpp"

#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/bitmap.hpp"
#include "platform/desktop/mixer_audio_device.hpp"
#include "platform/skeleton/skeleton_data.hpp"
#include "support/levels.hpp"
#include "support/paths.hpp"
#include "world/cat/cat_skin.hpp"

namespace inkpaw {
namespace {

using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no test sees assets that another has loaded.
struct ShippedAssets : testing::Test {
    /// What code would call each file of that ending below the folder.
    Names NamesIn(const std::string& folder, const std::string& ending) const {
        Names names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator{assets.folder() / folder}) {
            if (entry.path().extension() != ending) continue;
            // The path is taken relative to the folder and loses its ending: art/ui/play.svg
            // becomes "ui/play".
            names.push_back(entry.path().lexically_relative(assets.folder() / folder).replace_extension());
        }
        // Without this, a wrong folder or ending would give an empty list, and the loops over it
        // would pass without testing anything.
        EXPECT_FALSE(names.empty());
        return names;
    }

    Assets assets{SourceDir() / "assets"};
};

TEST_F(ShippedAssets, EveryPictureCanBeDrawnAndShowsSomething) {
    for (const std::string& name : NamesIn("art", ".svg")) {
        const Bitmap bitmap = Bitmap::Rasterise(assets.GetPicture(name), {64, 64});
        // One pixel that is not fully transparent is enough; a picture that parses but draws
        // nothing fails.
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
}

std::unique_ptr<AudioDevice> SoundCard() {
    // Has to come before the device is opened, since SDL reads the variable when it starts its
    // audio. The 1 overwrites a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return OpenAudioDevice();
}

bool IsMusic(const std::string& name) {
    return name.starts_with("music");
}

TEST_F(ShippedAssets, EverySoundCanBeDecoded) {
    const std::unique_ptr<AudioDevice> device = SoundCard();
    for (const std::string& name : NamesIn("sound", ".ogg")) {
        // Capturing anew for each sound ties an error message to the file that caused it.
        testing::internal::CaptureStderr();
        device->Play(this, assets.GetClip(name), 1, IsMusic(name));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        device->Stop(this);
    }
}

// As when an upgrade replaces the game's files while it runs.
TEST(Sounds, PlayFromWhatWasReadAtTheStartThoughTheirFilesHaveGoneOrChanged) {
    const TempDir folder;
    std::filesystem::copy(SourceDir() / "assets" / "settings.json", folder.path());
    std::filesystem::copy(SourceDir() / "assets" / "sound", folder.path() / "sound");
    Assets assets{folder.path()};
    const Names names{"click", "curtain", "music_1"};
    // Called for its effect: the files have to be read now, before the lines below remove or
    // shorten them.
    for (const std::string& name : names) assets.GetClip(name);
    std::filesystem::remove(folder.path() / "sound" / "click.ogg");
    std::filesystem::remove(folder.path() / "sound" / "music_1.ogg");
    // Cut to 10 bytes, the file still exists but no longer holds a whole sound, so reading it late
    // would fail differently from a missing one.
    std::filesystem::resize_file(folder.path() / "sound" / "curtain.ogg", 10);

    const std::unique_ptr<AudioDevice> device = SoundCard();
    testing::internal::CaptureStderr();
    for (const std::string& name : names) device->Play(&assets, assets.GetClip(name), 1, IsMusic(name));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Sounds, OneThatCannotBePlayedIsSilentAndSaysSoOnce) {
    const std::unique_ptr<AudioDevice> device = SoundCard();
    const AudioClip noise{"noise", "sound/noise.ogg", Bytes(4096, 0x5a)};
    testing::internal::CaptureStderr();
    // The clip is played twice as an effect and twice as music, and the four attempts together may
    // write only one line.
    for (const bool isMusic : {false, false, true, true}) EXPECT_NO_THROW(device->Play(&noise, noise, 1, isMusic));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, testing::HasSubstr("cannot play sound/noise.ogg"));
}

TEST_F(ShippedAssets, EverySkeletonHasTheAnimationsAndBonesThatTheGameNames) {
    struct Needs {
        std::string skeleton;
        Names animations;
        // The empty default lets rows leave out the bones when the game names none.
        Names bones{};
    };
    const Needs table[] = {
        {"cat_main",
         {"being_flu_by_rain", "crab_attack", "duck_play", "hamburger", "idle_boring", "movement", "wash_ball", "win",
          "hamburger2"},
         {"mouth", "front_b_leg3"}},
        {"cat_box", {"box", "box open", "box open cat", "idle"}, {"mouth", "front_b_leg3"}},
        {"cat_menu", {"idle"}},
        {"bull_dog", {"hit", "idle", "stun"}},
        {"thirsty_dog", {"drink milk", "happy", "idle", "sleep", "sleep to drink"}},
        {"gift_box", {"box", "box open"}},
    };
    // Ties the table to the folder: a skeleton added without a row here makes the count differ.
    EXPECT_EQ(NamesIn("skeletons", ".json").size(), std::size(table));
    for (const Needs& needs : table) {
        const SkeletonData& skeleton = assets.GetSkeleton(needs.skeleton);
        for (const std::string& name : needs.animations)
            EXPECT_NO_THROW(skeleton.AnimationNamed(name)) << needs.skeleton;
        for (const std::string& name : needs.bones) EXPECT_NO_THROW(skeleton.BoneIndex(name)) << needs.skeleton;
    }
}

TEST_F(ShippedAssets, TheCatCanWearEveryHatAndGarment) {
    Game game{levels::ShallowPool()};
    // Covers the items 0 to 15, applied to the cat of a running level.
    for (std::uint8_t item = 0; item < 16; ++item) {
        EXPECT_NO_THROW(game.Get<_CatSkin>().SetSkinHatCat(_SkinHatsCat{item}));
        EXPECT_NO_THROW(game.Get<_CatSkin>().SetSkinClothCat(_SkinClothesCat{item}));
    }
}

TEST_F(ShippedAssets, WhatIsMissingOrOfTheWrongTypeIsNamedInTheError) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    // The calls are wrapped in lambdas because ThrowsMessage has to invoke them itself to catch
    // the exception.
    EXPECT_THAT([&] { assets.GetPicture("ui/nothing"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("ui/nothing.svg")));
    // The message is expected to give the path of the key as well as the file, so that the entry
    // can be found.
    EXPECT_THAT([&] { assets.settings()["sound"]["music"].AsFloat(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("settings.json: /sound/music must be a number")));
}

}  // namespace
}  // namespace inkpaw
