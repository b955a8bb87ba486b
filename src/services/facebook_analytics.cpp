/*
 * Reports level wins and watched videos through the social client, which Inject must have set
 * first.
 */
#include "services/facebook_analytics.hpp"

#include "data/data_pure_game.hpp"
#include "platform/clients/social_client.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

void _FacebookAnalytics::Inject(Container& container) {
    container.Fill(_dataPureGame, _client);
}

void _FacebookAnalytics::LogEventWinMap() {
    // The level travels as the event's own number, with no parameters; the video event does the
    // opposite.
    _client->LogAppEvent("fb_mobile_level_achieved", static_cast<float>(_dataPureGame->numMapCurrent()), {});
}

void _FacebookAnalytics::LogEventPosUserWatchVideo(std::uint8_t index) {
    const AnalyticsParameter position{"pos user watch video", ToString(_converEnum.ConvertByteToEnum(index))};
    // The client is handed a view of one local parameter.
    _client->LogAppEvent("pos_user_watch_video", std::nullopt, {&position, 1});
}

}  // namespace inkpaw
