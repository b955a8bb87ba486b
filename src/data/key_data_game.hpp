#pragma once

#include <string_view>

namespace inkpaw {

/// The keys of the player's store and of level and hint files. Existing files depend on every spelling.
struct _KeyDataGame {
    static constexpr std::string_view keyMaxMapPlayer = "t_maxMap";
    static constexpr std::string_view keyNumCoin = "t_numCoin";
    static constexpr std::string_view keyDataSkin = "t_dataSkin";
    static constexpr std::string_view keyDataSkinCat = "t_dataSkinCat1";
    static constexpr std::string_view keyIsSound = "t_sound";
    static constexpr std::string_view keyDataWatchVideoEachLevel = "t_watchVideoEachLevel";
    static constexpr std::string_view keyRate4_5Starts = "t_showRatePopup";
    static constexpr std::string_view keyDayCurrent = "t_dayCurrent";
    static constexpr std::string_view keyCountTimesOpenTheSameDay = "t_countTimesOpen";
    static constexpr std::string_view keyCountReplayInAMap = "t_replayInAMap";
    static constexpr std::string_view keyViewAdsPerDay = "t_viewAdsPerDay";
    static constexpr std::string_view keyViewAllAds = "t_viewAllAds";
    static constexpr std::string_view keyListMapOpenByVideo = "t_listMapOpenByVideo";
    static constexpr std::string_view keyListMapWinByOpenVideo = "t_listMapWinByOpenVideo";

    static constexpr std::string_view keyDateTimeOpenGame = "t_dateTimeOpenGame";
    static constexpr std::string_view keyIsShowInterInteraction = "t_isShowInterInteraciton";

    static constexpr std::string_view keySaveDataMap = "t_keySaveDataMap";
    static constexpr std::string_view keySaveDataLineHint = "t_keySaveDataLineHint";
    /// Only a stand-in path for the level writer, which the real path replaces. It protects nothing.
    static constexpr std::string_view keyPasswordFileMap = "t_mapfile";
};

}  // namespace inkpaw
