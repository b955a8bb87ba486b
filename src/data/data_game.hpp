#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/data_skin_type_buy.hpp"
#include "data/data_watch_video_level.hpp"
#include "platform/storage/bytes.hpp"

namespace inkpaw {

class Application;
class Container;
class SaveStore;
class _DataPureGame;
class _EventFirebase;
struct _DataSelectMapByVideo;

/// The one owner of the player's saved values. Every getter reads the store and every setter saves at once.
/// Levels count from 0; the byte counters wrap.
class _DataGame {
public:
    /// How many levels the catalog has. Not saved.
    int numMapInGame = 0;

    void Inject(Container& container);
    /// Runs once per launch, before anything is read: creates what the store lacks and counts the launch.
    void InitData();

    /// True throughout the second launch of a day.
    bool isOpenPopupWelcomeBack() const { return _isOpenPopupWelcomeBack; }

    /// Once `numMapInGame` is known: a stored highest level outside the levels is damage, and mended. The other stored
    /// values are mended by `InitData`.
    void CheckMaxMapPlayer();
    /// The highest level that the player may open. It equals the level count once the last level is won.
    int maxMapPlayer() const;
    /// Never lowers it.
    void SetMaxMapPlayer(int level);

    /// Throws for a negative count. The coins are read from `_DataPureGame`.
    void SetNumCoin(int coins);
    void PlusCoinInGame(int amount);

    /// For each `_TypeSkin`, the index of the item in use.
    Bytes dataSkin() const;
    void SetDataSkin(const Bytes& itemsInUse);
    _DataSkinTypeBuy dataSkinCat() const;
    void SetDataSkinCat(const _DataSkinTypeBuy& record);

    bool isSound() const;
    void SetIsSound(bool isOn);
    /// The player has once given four or five stars.
    bool isHighRatePopupGame() const;
    void SetIsHighRatePopupGame(bool isHigh);

    /// For each level, whether its win video has been taken.
    std::vector<bool> dataWatchVideoEachLevel() const;
    /// A video once taken stays taken.
    void SetDataWatchVideoLevel(bool value, int level);
    /// Looks the level up for `dataWatchVideoLevel`.
    void CheckShowButtonWatchVideo(int level);
    const _DataWatchVideoLevel& dataWatchVideoLevel() const { return _dataWatchVideoLevel; }

    /// The day of the month of the latest launch.
    int dayCurrentOpenGame() const;
    std::uint8_t countTimesOpenTheSameDay() const;
    void SetCountTimesOpenTheSameDay(std::uint8_t count);
    std::uint8_t numCountReplayInAMap() const;
    void SetNumCountReplayInAMap(std::uint8_t count);
    std::uint8_t numViewAdsPerDay() const;
    void SetNumViewAdsPerDay(std::uint8_t count);
    int numViewAds() const;
    void SetNumViewAds(int count);

    /// Both lists are read from `_DataSelectMapByVideo`. Adding a level that is listed or reached does nothing.
    void SetListMapOpenByVideo(const std::vector<int>& levels);
    void SetListMapWinByOpenVideo(const std::vector<int>& levels);
    void AddMapOpenByVideo(int level);
    void AddMapWinByOpenVideo(int level);

private:
    void SetDefaultDataSkinCat();
    void CreateMissingKeys();
    /// Every stored value that the game never writes is put right here, but for the highest level.
    void MendStoredValues();
    void MirrorStoredValues();
    void CountLaunch();
    /// Memory follows the store, and goes back with it when a write fails.
    void MirrorCoins(int coins);
    int today() const { return _arrDateGame[0]; }
    std::vector<int> WithLevel(std::vector<int> levels, int level) const;

    SaveStore* _store = nullptr;
    Application* _application = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _DataSelectMapByVideo* _dataSelectMapByVideo = nullptr;

    /// Today's day of the month, month and year.
    std::array<int, 3> _arrDateGame{};
    bool _isOpenPopupWelcomeBack = false;
    _DataWatchVideoLevel _dataWatchVideoLevel;
};

}  // namespace inkpaw
