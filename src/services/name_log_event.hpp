/*
 * Holds the event names that _EventFirebase passes to the analytics client. The texts are what the
 * service sees, so changing one makes later events count under a new name.
 */
#pragma once

#include <string_view>

namespace inkpaw {

/// The names under which the analytics service knows the game's events.
struct _NameLogEvent {
    static constexpr std::string_view eventCountStartInMap = "start_map";
    static constexpr std::string_view eventCountWinInMap = "win_map";
    static constexpr std::string_view eventCountReplayInMap = "num_replay_map";
    // _FacebookAnalytics sends the same text from its own literal, so a change here does not reach
    // it.
    static constexpr std::string_view eventPosWatchVideo = "pos_user_watch_video";
    static constexpr std::string_view eventWatchHintInMap = "watch_hint_in_map";
    static constexpr std::string_view eventPosWatchInter = "pos_user_watch_inter";
    static constexpr std::string_view eventUserViewAdsPerDay = "num_view_ads_per_day";
    static constexpr std::string_view eventUserViewAds = "user_view_ads";
    static constexpr std::string_view eventLoadErrorAds = "load_ads_error_at";
};

}  // namespace inkpaw
