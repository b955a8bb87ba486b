/*
 * Calls the log methods on one launch with known data and compares the recorded lines, their
 * names, values and order.
 */
#include "services/event_firebase.hpp"

#include <gmock/gmock.h>

#include "data/launch.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {
namespace {

TEST(EventFirebase, EachEventCarriesItsNamesAndValues) {
    const TempDir dir;
    Launch launch{dir};
    launch.data.numMapInGame = 10;
    launch.running.SetNumMapCurrent(7);
    launch.data.SetNumCountReplayInAMap(65);
    launch.data.SetNumViewAds(3);

    auto& events = launch.container.Resolve<_EventFirebase>();
    // The start event takes its map from the argument, here 0, while the win event takes the
    // current one, 7.
    events.LogEventStartMap(0);
    events.LogEventWinMap();
    // Logging the count also clears it, so the first call reports 65 replays and the second 0.
    events.LogEventNumReplayMap();
    events.LogEventNumReplayMap();
    // The position is passed as a number and logged as a name: 2 becomes "VideoShop".
    events.LogEventPosUserWatchVideo(2);
    events.LogEventWatchHintInMap();
    events.LogEventPosShowWatchInter(_TypePopup::UI_Pause);
    events.LogEventUseViewAds();

    EXPECT_THAT(launch.events,
                testing::ElementsAre("start_map map='0'", "win_map map='7'", "num_replay_map map='7' num_replay='65'",
                                     "num_replay_map map='7' num_replay='0'",
                                     "pos_user_watch_video pos_watch_video='VideoShop'", "watch_hint_in_map map='7'",
                                     "pos_user_watch_inter pos_show_inter='UI_Pause'", "user_view_ads num_ads=3"));
}

}  // namespace
}  // namespace inkpaw
