/*
 * Checks what the saved progress holds after one or more launches, and how damaged saves are
 * recovered. A Launch opens the store in a folder, on a given day if one is passed, so launching
 * twice on one folder plays the part of a restart. Damage is written straight into save.dat, with
 * or without a valid check, and the next start either restores from save.bak or puts the single
 * value right. The messages on stderr tell which of these happened.
 */
#include "data/data_game.hpp"

#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/launch.hpp"
#include "data/serializer.hpp"
#include "data/skin_record_upkeep.hpp"
#include "platform/storage/store_check.hpp"
#include "support/disk.hpp"
#include "support/game.hpp"
#include "support/levels.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(DataGame, AFirstLaunchCreatesEveryKey) {
    const TempDir dir;
    EXPECT_FALSE(Launch{dir}.data.isOpenPopupWelcomeBack());

    json stored = json::from_msgpack(StoreOnDisk(dir.path()).ToBytes());
    // The skin record is taken out of the comparison; the result of 1 shows that the key was
    // there.
    EXPECT_EQ(stored.erase("t_dataSkinCat1"), 1u);
    EXPECT_EQ(stored, (json{{"backupDataSkin", true},
                            {"t_maxMap", 0},
                            {"t_numCoin", 0},
                            {"t_dataSkin", json::binary({0, 0, 0, 0})},
                            {"t_sound", true},
                            {"t_watchVideoEachLevel", json::array()},
                            {"t_showRatePopup", false},
                            {"t_dayCurrent", 31},
                            {"t_countTimesOpen", 1},
                            {"t_replayInAMap", 0},
                            {"t_viewAdsPerDay", 0},
                            {"t_viewAllAds", 0},
                            {"t_listMapOpenByVideo", json::array()},
                            {"t_listMapWinByOpenVideo", json::array()}}));
}

TEST(DataGame, ProgressSurvivesARestart) {
    const TempDir dir;
    {
        Launch first{dir};
        first.data.SetMaxMapPlayer(5);
        // A lower level does not take back the 5 already reached.
        first.data.SetMaxMapPlayer(3);
        first.data.PlusCoinInGame(50);
        first.data.PlusCoinInGame(-10);
        first.data.SetIsSound(false);
        first.data.SetIsHighRatePopupGame(true);
        first.data.SetDataSkin({1, 2, 3, 0});
        // Of these only 9 and 7 are kept: the repeat is dropped, and so is 5, the highest level
        // reached.
        for (const int level : {5, 9, 9, 7}) first.data.AddMapOpenByVideo(level);
        first.data.AddMapWinByOpenVideo(7);

        // With 40 coins left, taking 41 is refused and the 40 stay.
        EXPECT_THAT([&] { first.data.PlusCoinInGame(-41); },
                    ThrowsMessage<std::runtime_error>("save num coin with value less than 0"));
        EXPECT_EQ(first.running.getNumCoin(), 40);
    }
    // The first launch ended with its block, so these values come from the disk.
    const Launch second{dir};
    EXPECT_EQ(second.data.maxMapPlayer(), 5);
    EXPECT_EQ(second.running.getNumCoin(), 40);
    EXPECT_FALSE(second.data.isSound());
    EXPECT_TRUE(second.data.isHighRatePopupGame());
    EXPECT_THAT(second.data.dataSkin(), ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(second.byVideo.listMapOpenByVideo, ElementsAre(9, 7));
    EXPECT_THAT(second.byVideo.listMapWinByOpenVideo, ElementsAre(7));
}

TEST(DataGame, CoinsStopAtTheLargestCountInsteadOfWrapping) {
    const TempDir dir;
    Launch launch{dir};
    constexpr int kMost = std::numeric_limits<int>::max();
    launch.data.SetNumCoin(kMost - 10);
    // The sum would pass the largest int by 40 and is held at that int instead.
    launch.data.PlusCoinInGame(50);
    EXPECT_EQ(launch.running.getNumCoin(), kMost);
}

TEST(DataGame, OnlyTheSecondLaunchOfADayWelcomesBack) {
    const TempDir dir;
    // Counted in days from 31 January, the day of a launch that names none.
    const int february1 = 1;
    const int march1 = 29;
    std::vector<bool> welcomed;
    // Only the day of the month is compared, so 1 March after 1 February counts as a second launch
    // of the same day and welcomes back.
    for (const int day : {0, 0, 0, february1, march1})
        welcomed.push_back(Launch{dir, day}.data.isOpenPopupWelcomeBack());
    EXPECT_THAT(welcomed, ElementsAre(false, true, false, false, true));

    // The count starts over after 255: one more launch brings it to 0.
    Launch{dir, march1}.data.SetCountTimesOpenTheSameDay(255);
    EXPECT_EQ(Launch(dir, march1).data.countTimesOpenTheSameDay(), 0);
}

TEST(DataGame, ANewDayReportsTheAdsOfTheDayBeforeOnce) {
    const TempDir dir;
    Launch{dir}.data.SetNumViewAdsPerDay(4);
    // Another launch on the same day reports nothing. The next day reports the 4 ads and starts
    // the count again, so the day after is silent.
    EXPECT_THAT(Launch{dir}.events, IsEmpty());
    EXPECT_THAT(Launch(dir, 1).events, ElementsAre("num_view_ads_per_day number='4'"));
    EXPECT_THAT(Launch(dir, 2).events, IsEmpty());
}

TEST(DataGame, AMissingOrMistypedKeyGetsItsDefaultAndTheRestStays) {
    const TempDir dir;
    // Written as bare values without a check, which the store still accepts. The level has the
    // wrong type and the count of launches is missing, so both get defaults, while the 70 coins
    // stay.
    WriteFileAtomically(dir.path() / "save.dat",
                        json::to_msgpack({{"t_dayCurrent", 31}, {"t_maxMap", "nine"}, {"t_numCoin", 70}}));
    testing::internal::CaptureStderr();
    const Launch launch{dir};
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("t_maxMap"));
    EXPECT_EQ(launch.data.maxMapPlayer(), 0);
    EXPECT_EQ(launch.data.countTimesOpenTheSameDay(), 1);
    EXPECT_EQ(launch.running.getNumCoin(), 70);
}

json ValuesOf(const SaveFile& file) {
    return json::from_msgpack(file.ToBytes());
}

// The loop below writes two files for every bit, so a plain stream is used here.
void WriteWithoutSync(const std::filesystem::path& path, ByteView bytes) {
    std::ofstream{path, std::ios::binary}.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

TEST(DataGame, EveryBitFlippedInARealSaveIsFoundAndTheCopyRestored) {
    const TempDir played;
    {
        Launch first{played};
        first.data.SetMaxMapPlayer(3);
        first.data.PlusCoinInGame(150);
        first.data.AddMapOpenByVideo(7);
    }
    {
        Launch second{played};
        // The copy is made before the further changes, so that it differs from the save. Without
        // that difference, a restored save could not be told from one that opened unharmed.
        second.store.KeepCopy();
        second.data.SetMaxMapPlayer(4);
        second.data.PlusCoinInGame(50);
        second.data.SetDataSkin({2, 1, 0, 0});
        second.data.SetDataWatchVideoLevel(true, 3);
        second.data.SetIsSound(false);
    }
    const Bytes store = ReadFile(played.path() / "save.dat");
    const Bytes copy = ReadFile(played.path() / "save.bak");
    const json stored = ValuesOf(StoreOnDisk(played.path()));
    const json copied = ValuesOf(SaveFile{WithoutCheck(copy)});
    ASSERT_NE(stored, copied);

    // Two small files are rewritten for every bit, so the folder is kept off the disk.
    const std::unique_ptr<TempDir> folder = FolderInMemory();
    const TempDir& dir = *folder;
    int same = 0;
    int restored = 0;
    const std::size_t flips = 8 * store.size();
    for (std::size_t bit = 0; bit < flips; ++bit) {
        Bytes flipped = store;
        // Bit 13, for example, is in byte 1 under the mask 32.
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        // Both files are written afresh each round, since opening the store may have replaced the
        // save in the round before.
        WriteWithoutSync(dir.path() / "save.dat", flipped);
        WriteWithoutSync(dir.path() / "save.bak", copy);
        testing::internal::CaptureStderr();
        // Opening is all that is needed: the check and the restoring happen there.
        SaveStore{dir.path()};
        const std::string report = testing::internal::GetCapturedStderr();
        const json opened = ValuesOf(StoreOnDisk(dir.path()));
        // The result tells whether the damaged save was set aside. Removing it also frees the
        // name, so the next round finds its file under the same number.
        const bool isSetAside = std::filesystem::remove(dir.path() / "save.dat.damaged-1");
        // Two outcomes are accepted: the values are unchanged and nothing was set aside, or they
        // are those of the copy and the restoring was reported. Anything else is a silent change.
        if (opened == stored && !isSetAside) {
            ++same;
        } else if (opened == copied && isSetAside && report.find("restored") != std::string::npos) {
            ++restored;
        } else {
            ADD_FAILURE() << "bit " << bit << " changed the save without a word: " << opened.dump();
        }
    }
    fmt::print("{} bits flipped one at a time: {} opened the same, {} were found and restored from the copy\n", flips,
               same, restored);
    EXPECT_EQ(same + restored, static_cast<int>(flips));
}

/// Starts on the store with `key` holding `value`, its check made good, beside the copy that is there.
template <class T>
std::string LaunchWith(const TempDir& dir, std::string_view key, const T& value) {
    SaveFile damaged = StoreOnDisk(dir.path());
    damaged.Save(key, value);
    // With a fresh check the file as a whole counts as undamaged, so only the value itself can
    // give it away.
    WriteFileAtomically(dir.path() / "save.dat", WithCheck(damaged.ToBytes()));
    testing::internal::CaptureStderr();
    Launch launch{dir};
    // The number of levels has to be known before the highest level is checked against it. The
    // copy is kept last, after the values have been looked at.
    launch.data.numMapInGame = 24;
    launch.data.CheckMaxMapPlayer();
    launch.store.KeepCopy();
    return testing::internal::GetCapturedStderr();
}

TEST(DataGame, AHighestLevelPastTheLevelsIsPutRightByTheStartOfTheGame) {
    const TempDir dir;
    const GameOptions options{.dataDir = dir.path(), .levels = std::vector(10, levels::ShallowPool())};
    { const Game first{options}; }
    SaveFile damaged = StoreOnDisk(dir.path());
    damaged.Save("t_maxMap", 99);
    WriteFileAtomically(dir.path() / "save.dat", WithCheck(damaged.ToBytes()));
    // Without the copy there is nothing to take the value from, so it has to be corrected.
    std::filesystem::remove(dir.path() / "save.bak");

    testing::internal::CaptureStderr();
    Game game{options};
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("\"t_maxMap\" is one that the game never writes and is put right"));
    // Ten levels allow at most 10, which stands for all of them won, so 99 is cut down to that.
    EXPECT_EQ(game.MaxLevel(), 10);
}

TEST(DataGame, AValueThatTheGameNeverWritesIsTakenFromTheCopyAndNeverCopied) {
    const TempDir played;
    {
        Launch first{played};
        first.data.SetMaxMapPlayer(3);
        first.data.PlusCoinInGame(150);
        _DataSkinTypeBuy owned = first.data.dataSkinCat();
        // A bought hat makes the record differ from a new player's, so a restored one can be told
        // from a default.
        owned.dataBuyHats->at(1) = static_cast<std::uint8_t>(_TypeElementSkin::Bought);
        first.data.SetDataSkinCat(owned);
    }
    Launch{played}.store.KeepCopy();
    const Bytes copy = ReadFile(played.path() / "save.bak");
    const SaveFile copyFile{WithoutCheck(copy)};
    const json copied = ValuesOf(copyFile);

    // A record that can still be read but lacks its hats, unlike the three stray bytes in the
    // table below.
    _DataSkinTypeBuy withoutHats = *Deserialize<_DataSkinTypeBuy>(copyFile.Load<Bytes>("t_dataSkinCat1"));
    withoutHats.dataBuyHats->clear();
    // Each entry holds the key, a launch on a store with a bad value under it, and the value
    // expected when there is no copy. Null means that no exact value is compared.
    const struct {
        std::string key;
        std::function<std::string(const TempDir&)> launch;
        json putRight;
    } damages[] = {
        {"t_dataSkinCat1",
         [](const TempDir& dir) {
             return LaunchWith(dir, "t_dataSkinCat1", Bytes{1, 2, 3});
         },
         {}},
        {"t_dataSkinCat1",
         [&](const TempDir& dir) { return LaunchWith(dir, "t_dataSkinCat1", Serialize(withoutHats)); },
         {}},
        {"t_numCoin", [](const TempDir& dir) { return LaunchWith(dir, "t_numCoin", -5); }, 0},
        {"t_maxMap", [](const TempDir& dir) { return LaunchWith(dir, "t_maxMap", 99); }, 24},
        {"t_maxMap", [](const TempDir& dir) { return LaunchWith(dir, "t_maxMap", -1); }, 0},
        {"t_dataSkin", [](const TempDir& dir) { return LaunchWith(dir, "t_dataSkin", Bytes{}); },
         json::binary({0, 0, 0, 0})},
    };
    for (const auto& [key, launch, putRight] : damages) {
        const TempDir dir;
        // Every entry starts from its own copy of the played folder, so that one damage does not
        // affect the next.
        std::filesystem::copy(played.path(), dir.path(), std::filesystem::copy_options::recursive);
        EXPECT_THAT(launch(dir), HasSubstr("\"" + key + "\" is one that the game never writes and is taken from"))
            << key;
        EXPECT_EQ(ValuesOf(StoreOnDisk(dir.path()))[key], copied[key]) << key;
        // The launch also asks for a new copy to be kept, so this shows that the bad value did not
        // get into it.
        EXPECT_TRUE(ReadFile(dir.path() / "save.bak") == copy) << key << ": the copy stays as it was";

        // The same damage again, now with no copy: 99 becomes the 24 levels there are, while -1
        // and -5 become 0.
        std::filesystem::remove(dir.path() / "save.bak");
        EXPECT_THAT(launch(dir), HasSubstr("\"" + key + "\" is one that the game never writes and is put right"))
            << key;
        if (!putRight.is_null()) {
            EXPECT_EQ(ValuesOf(StoreOnDisk(dir.path()))[key], putRight) << key;
        }
        // Holds for every entry, and is the only check on the corrected skin record.
        EXPECT_TRUE(IsWholeSkinRecord(Launch{dir}.store.Load<Bytes>("t_dataSkinCat1"))) << key;
    }
}

TEST(DataGame, AWinVideoIsRememberedForItsOwnLevel) {
    const TempDir dir;
    Launch launch{dir};
    launch.data.SetDataWatchVideoLevel(true, 3);
    // Saying false afterwards does not take back the video already watched for level 3.
    launch.data.SetDataWatchVideoLevel(false, 3);
    launch.data.SetDataWatchVideoLevel(true, 1);
    for (int level = 0; level <= 4; ++level) {
        // Has to come before the flag is read, as it sets the flag for this level.
        launch.data.CheckShowButtonWatchVideo(level);
        EXPECT_EQ(launch.data.dataWatchVideoLevel().isShowButtonVideoWin(), level == 1 || level == 3) << level;
    }
}

TEST(DataPureGame, TheCurrentLevelIsAlwaysOneThatExists) {
    const TempDir dir;
    Launch launch{dir};
    launch.data.numMapInGame = 24;
    const auto choose = [&](int level) {
        launch.running.SetNumMapCurrent(level);
        return launch.running.numMapCurrent();
    };
    launch.data.SetMaxMapPlayer(7);
    EXPECT_EQ(choose(23), 23);
    // With 24 levels the last index is 23, so 24 does not exist and the highest level reached, 7,
    // is chosen.
    EXPECT_EQ(choose(24), 7);
    // Once all are won the highest level reached is 24 itself, so the choice falls back to the
    // last one, 23.
    launch.data.SetMaxMapPlayer(24);
    EXPECT_EQ(choose(24), 23);
}

}  // namespace
}  // namespace inkpaw
