/*
 * Keeps the player's progress, coins, skins, settings and counters in the save store, with copies
 * in memory of the coins and the two video level lists. `InitData` must come first: in one joint
 * save it creates missing keys, mends damaged values, completes the skin record, fills the copies
 * and counts the launch. `CheckMaxMapPlayer` follows once the level count is known. Setters that
 * touch a copied value write store and copy within one `SaveTogether`, so a failed write takes
 * both back.
 */
#include "data/data_game.hpp"

#include <algorithm>
#include <functional>
#include <limits>

#include "data/data_pure_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "data/day_game.hpp"
#include "data/key_data_game.hpp"
#include "data/serializer.hpp"
#include "data/skin_record_upkeep.hpp"
#include "platform/application.hpp"
#include "platform/base/log.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/save_store.hpp"
#include "services/event_firebase.hpp"

namespace inkpaw {
namespace {

using Key = _KeyDataGame;

/// True once the skin record has its present size.
constexpr std::string_view kKeyBackupDataSkin = "backupDataSkin";
constexpr int kTargetFrameRate = 60;
constexpr std::size_t kSkinCategories = 4;
constexpr std::uint8_t kWelcomeBackLaunch = 2;

}  // namespace

void _DataGame::Inject(Container& container) {
    container.Fill(_store, _application, _dataPureGame, _eventFirebase, _dataSelectMapByVideo);
}

void _DataGame::InitData() {
    _application->vSyncCount = 0;
    _application->targetFrameRate = kTargetFrameRate;
    Log::SetEnabled(false);

    _isOpenPopupWelcomeBack = false;
    _dataWatchVideoLevel = {};
    // Fills `_arrDateGame`, from which `today()` reads, so it must precede the key defaults and
    // the launch count.
    _DayGame{_arrDateGame, _application->Now()};

    // The order matters: loads need the keys to exist, and the copies in memory must be taken from
    // values already mended.
    _store->SaveTogether([this] {
        CreateMissingKeys();
        MendStoredValues();
        SetDefaultDataSkinCat();
        MirrorStoredValues();
        CountLaunch();
    });
}

void _DataGame::SetDefaultDataSkinCat() {
    const auto stored = _store->Load<Bytes>(Key::keyDataSkinCat);
    _DataSkinTypeBuy record = SalvageSkinRecord(stored);
    // The flag keeps a record from being enlarged twice. It is saved after the record, and under
    // `InitData` both go into the same joint save.
    if (!_store->Load<bool>(kKeyBackupDataSkin)) EnlargeOlderSkinRecord(record);
    CompleteSkinRecord(record);
    SetDataSkinCat(record);
    _store->Save(kKeyBackupDataSkin, true);
}

void _DataGame::CreateMissingKeys() {
    _store->SaveDefault(kKeyBackupDataSkin, false);
    // Empty bytes only hold the place; `SetDefaultDataSkinCat` replaces them with a complete
    // record in the same launch.
    _store->SaveDefault(Key::keyDataSkinCat, Bytes{});
    _store->SaveDefault(Key::keyMaxMapPlayer, 0);
    _store->SaveDefault(Key::keyNumCoin, 0);
    _store->SaveDefault(Key::keyDataSkin, Bytes(kSkinCategories));
    _store->SaveDefault(Key::keyIsSound, true);
    _store->SaveDefault(Key::keyDataWatchVideoEachLevel, std::vector<bool>{});
    _store->SaveDefault(Key::keyRate4_5Starts, false);
    // On the very first launch the stored day is today, so `CountLaunch` takes the same-day branch
    // and raises the count from 0 to 1.
    _store->SaveDefault(Key::keyDayCurrent, today());
    _store->SaveDefault(Key::keyCountTimesOpenTheSameDay, std::uint8_t{0});
    _store->SaveDefault(Key::keyCountReplayInAMap, std::uint8_t{0});
    _store->SaveDefault(Key::keyViewAdsPerDay, std::uint8_t{0});
    _store->SaveDefault(Key::keyViewAllAds, 0);
    _store->SaveDefault(Key::keyListMapOpenByVideo, std::vector<int>{});
    _store->SaveDefault(Key::keyListMapWinByOpenVideo, std::vector<int>{});
}

// The highest level waits for the level count, in `CheckMaxMapPlayer`.
void _DataGame::MendStoredValues() {
    // Without a copy, what can be read of the skin record is kept.
    _store->Mend<Bytes>(Key::keyDataSkinCat, IsWholeSkinRecord, std::identity{});
    _store->Mend<int>(
        Key::keyNumCoin, [](int coins) { return coins >= 0; }, [](int) { return 0; });
    // One byte for each skin category: a record of 3 bytes gains a fourth of 0, and a longer one
    // loses its tail.
    _store->Mend<Bytes>(
        Key::keyDataSkin, [](const Bytes& inUse) { return inUse.size() == kSkinCategories; },
        [](Bytes inUse) {
            inUse.resize(kSkinCategories);
            return inUse;
        });
}

void _DataGame::MirrorStoredValues() {
    MirrorCoins(_store->Load<int>(Key::keyNumCoin));
    _store->SetUnlessSaved(_dataSelectMapByVideo->listMapOpenByVideo,
                           _store->Load<std::vector<int>>(Key::keyListMapOpenByVideo));
    _store->SetUnlessSaved(_dataSelectMapByVideo->listMapWinByOpenVideo,
                           _store->Load<std::vector<int>>(Key::keyListMapWinByOpenVideo));
}

void _DataGame::MirrorCoins(int coins) {
    // The old count is captured before the new one is set; registered afterwards, the undo would
    // restore the new count.
    _store->UndoUnlessSaved([this, before = _dataPureGame->getNumCoin()] { _dataPureGame->setNumCoin(before); });
    _dataPureGame->setNumCoin(coins);
}

// Only the day of the month is stored, so the same date a month later counts as the same day.
void _DataGame::CountLaunch() {
    if (today() == dayCurrentOpenGame()) {
        SetCountTimesOpenTheSameDay(static_cast<std::uint8_t>(countTimesOpenTheSameDay() + 1));
        // Exactly the second launch of the day matches. As the count wraps from 255 to 0, the next
        // match would be the 258th.
        _isOpenPopupWelcomeBack = countTimesOpenTheSameDay() == kWelcomeBackLaunch;
        return;
    }
    SetCountTimesOpenTheSameDay(1);
    _store->Save(Key::keyDayCurrent, today());
    // Reports the count gathered since the previous change of day, so it must come before the
    // reset to 0.
    _eventFirebase->LogEventNumViewAdsPerDay(numViewAdsPerDay());
    SetNumViewAdsPerDay(0);
}

void _DataGame::CheckMaxMapPlayer() {
    // The level count itself is valid: with 50 levels, 50 stays, 51 becomes 50 and -1 becomes 0.
    // While `numMapInGame` is still 0, a stored 12 would be mended to 0 and the progress lost.
    const auto isALevel = [this](int level) { return level >= 0 && level <= numMapInGame; };
    _store->Mend<int>(Key::keyMaxMapPlayer, isALevel, [this](int level) { return std::clamp(level, 0, numMapInGame); });
}

int _DataGame::maxMapPlayer() const {
    return _store->Load<int>(Key::keyMaxMapPlayer);
}

void _DataGame::SetMaxMapPlayer(int level) {
    if (level > _store->Load(Key::keyMaxMapPlayer, 0)) _store->Save(Key::keyMaxMapPlayer, level);
}

void _DataGame::SetNumCoin(int coins) {
    if (coins < 0) throw std::runtime_error("save num coin with value less than 0");
    _store->SaveTogether([&] {
        _store->Save(Key::keyNumCoin, coins);
        MirrorCoins(coins);
    });
}

void _DataGame::PlusCoinInGame(int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits and clamped, so 2147483647 plus 10 stays at 2147483647. A negative amount
    // takes coins away, and a total below 0 makes `SetNumCoin` throw before anything is saved.
    const std::int64_t total = std::int64_t{_dataPureGame->getNumCoin()} + amount;
    SetNumCoin(static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max())));
}

_DataSkinTypeBuy _DataGame::dataSkinCat() const {
    // `value()` throws if the bytes do not decode, so this relies on `InitData` having stored a
    // complete record.
    return Deserialize<_DataSkinTypeBuy>(_store->Load<Bytes>(Key::keyDataSkinCat)).value();
}

void _DataGame::SetDataSkinCat(const _DataSkinTypeBuy& record) {
    _store->Save(Key::keyDataSkinCat, Serialize(record));
}

Bytes _DataGame::dataSkin() const {
    return _store->Load<Bytes>(Key::keyDataSkin);
}

void _DataGame::SetDataSkin(const Bytes& itemsInUse) {
    _store->Save(Key::keyDataSkin, itemsInUse);
}

bool _DataGame::isSound() const {
    return _store->Load<bool>(Key::keyIsSound);
}

void _DataGame::SetIsSound(bool isOn) {
    _store->Save(Key::keyIsSound, isOn);
}

bool _DataGame::isHighRatePopupGame() const {
    return _store->Load<bool>(Key::keyRate4_5Starts);
}

void _DataGame::SetIsHighRatePopupGame(bool isHigh) {
    _store->Save(Key::keyRate4_5Starts, isHigh);
}

int _DataGame::dayCurrentOpenGame() const {
    return _store->Load<int>(Key::keyDayCurrent);
}

std::uint8_t _DataGame::countTimesOpenTheSameDay() const {
    return _store->Load<std::uint8_t>(Key::keyCountTimesOpenTheSameDay);
}

void _DataGame::SetCountTimesOpenTheSameDay(std::uint8_t count) {
    _store->Save(Key::keyCountTimesOpenTheSameDay, count);
}

std::uint8_t _DataGame::numCountReplayInAMap() const {
    return _store->Load<std::uint8_t>(Key::keyCountReplayInAMap);
}

void _DataGame::SetNumCountReplayInAMap(std::uint8_t count) {
    _store->Save(Key::keyCountReplayInAMap, count);
}

std::uint8_t _DataGame::numViewAdsPerDay() const {
    return _store->Load<std::uint8_t>(Key::keyViewAdsPerDay);
}

void _DataGame::SetNumViewAdsPerDay(std::uint8_t count) {
    _store->Save(Key::keyViewAdsPerDay, count);
}

int _DataGame::numViewAds() const {
    return _store->Load<int>(Key::keyViewAllAds);
}

void _DataGame::SetNumViewAds(int count) {
    _store->Save(Key::keyViewAllAds, count);
}

std::vector<bool> _DataGame::dataWatchVideoEachLevel() const {
    return _store->Load<std::vector<bool>>(Key::keyDataWatchVideoEachLevel);
}

void _DataGame::SetDataWatchVideoLevel(bool value, int level) {
    std::vector<bool> taken = dataWatchVideoEachLevel();
    // A negative level turns into a huge index here, does not grow the list and makes `at` throw
    // `std::out_of_range`. With 3 entries, level 7 grows the list to 8 and leaves levels 3 to 6
    // false.
    const auto index = static_cast<std::size_t>(level);
    // A level opened by a video can be won before the ones below it.
    if (level >= std::ssize(taken)) taken.resize(index + 1);
    // A level already taken returns before the save, so a later false cannot clear it.
    if (taken.at(index)) return;
    taken[index] = value;
    _store->Save(Key::keyDataWatchVideoEachLevel, taken);
}

void _DataGame::CheckShowButtonWatchVideo(int level) {
    _dataWatchVideoLevel.SetDataWatchVideo(dataWatchVideoEachLevel(), level);
}

void _DataGame::SetListMapOpenByVideo(const std::vector<int>& levels) {
    _store->SaveTogether([&] {
        _store->Save(Key::keyListMapOpenByVideo, levels);
        _store->SetUnlessSaved(_dataSelectMapByVideo->listMapOpenByVideo, levels);
    });
}

void _DataGame::SetListMapWinByOpenVideo(const std::vector<int>& levels) {
    _store->SaveTogether([&] {
        _store->Save(Key::keyListMapWinByOpenVideo, levels);
        _store->SetUnlessSaved(_dataSelectMapByVideo->listMapWinByOpenVideo, levels);
    });
}

void _DataGame::AddMapOpenByVideo(int level) {
    SetListMapOpenByVideo(WithLevel(_dataSelectMapByVideo->listMapOpenByVideo, level));
}

void _DataGame::AddMapWinByOpenVideo(int level) {
    SetListMapWinByOpenVideo(WithLevel(_dataSelectMapByVideo->listMapWinByOpenVideo, level));
}

std::vector<int> _DataGame::WithLevel(std::vector<int> levels, int level) const {
    // Works on its own copy, so the list in memory changes only when the setter runs. With a
    // highest level of 5, level 5 is left out as already reached, and 8 is added once.
    if (level > maxMapPlayer() && std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
    return levels;
}

}  // namespace inkpaw
