/*
 * Turns game events into a name and parameters for the analytics client. The public methods gather
 * values, partly from the two data objects, and pass them to a LogEvent overload, which fills one
 * of two parameter lists kept for reuse. Inject must come before the first event, because the
 * client and the data objects are null until then.
 */
#include "services/event_firebase.hpp"

#include <utility>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "services/name_log_event.hpp"
#include "ui/type_popup.hpp"

namespace inkpaw {

void _EventFirebase::InitFirebase() {
    // ParaLogEvent and the numeric LogEvent write by index, so both lists need their full size
    // before any event is logged. The constructor sees to that.
    _parameter1.resize(1);
    _parameters2.resize(2);
}

void _EventFirebase::Inject(Container& container) {
    container.Fill(_client, _dataPureGame, _dataGame);
}

void _EventFirebase::LogEventStartMap(int map) {
    // The level comes from the caller here, while the win, replay and hint events read the current
    // one from _dataPureGame.
    LogEvent(_NameLogEvent::eventCountStartInMap, "map", std::to_string(map));
}

void _EventFirebase::LogEventWinMap() {
    LogEvent(_NameLogEvent::eventCountWinInMap, "map", currentMap());
}

void _EventFirebase::LogEventNumReplayMap() {
    LogEvent(_NameLogEvent::eventCountReplayInMap, "map", currentMap(), "num_replay",
             std::to_string(_dataGame->numCountReplayInAMap()));
    // The reset must follow the log call, which reads the count; the other way round each report
    // would say 0.
    _dataGame->SetNumCountReplayInAMap(0);
}

void _EventFirebase::LogEventPosUserWatchVideo(std::uint8_t index) {
    LogEvent(_NameLogEvent::eventPosWatchVideo, "pos_watch_video", ToString(_converEnum.ConvertByteToEnum(index)));
}

void _EventFirebase::LogEventWatchHintInMap() {
    LogEvent(_NameLogEvent::eventWatchHintInMap, "map", currentMap());
}

void _EventFirebase::LogEventPosShowWatchInter(_TypePopup type) {
    LogEvent(_NameLogEvent::eventPosWatchInter, "pos_show_inter", std::string{NameOf(type)});
}

void _EventFirebase::LogEventNumViewAdsPerDay(std::uint8_t numViewAds) {
    if (numViewAds != 0) LogEvent(_NameLogEvent::eventUserViewAdsPerDay, "number", std::to_string(numViewAds));
}

void _EventFirebase::LogEventUseViewAds() {
    LogEvent(_NameLogEvent::eventUserViewAds, "num_ads", _dataGame->numViewAds());
}

std::string _EventFirebase::currentMap() const {
    return std::to_string(_dataPureGame->numMapCurrent());
}

void _EventFirebase::LogEvent(std::string_view event) {
    _client->LogEvent(event, {});
}

void _EventFirebase::LogEvent(std::string_view event, std::string namePara, int num) {
    // The number goes out as a 64-bit integer, unlike the level numbers, which are sent as text.
    _parameter1[0].name = std::move(namePara);
    _parameter1[0].value = std::int64_t{num};
    _client->LogEvent(event, _parameter1);
}

void _EventFirebase::LogEvent(std::string_view event, std::string namePara, std::string valuePara) {
    _client->LogEvent(event, ParaLogEvent(std::move(namePara), std::move(valuePara)));
}

void _EventFirebase::LogEvent(std::string_view event, std::string nameParaName, std::string valueName,
                              std::string nameParaName2, std::string valueName2) {
    _client->LogEvent(event, ParaLogEvent(std::move(nameParaName), std::move(valueName), std::move(nameParaName2),
                                          std::move(valueName2)));
}

// The result refers to the member list, not to a copy, so its contents last only until the next
// event with one parameter overwrites them.
const _EventFirebase::Parameters& _EventFirebase::ParaLogEvent(std::string namePara, std::string valuePara) {
    _parameter1[0] = {std::move(namePara), std::move(valuePara)};
    return _parameter1;
}

const _EventFirebase::Parameters& _EventFirebase::ParaLogEvent(std::string nameParaName, std::string valueName,
                                                               std::string nameParaName2, std::string valueName2) {
    // Both entries are replaced on each call, so nothing from an earlier event remains in the
    // list.
    _parameters2[0] = {std::move(nameParaName), std::move(valueName)};
    _parameters2[1] = {std::move(nameParaName2), std::move(valueName2)};
    return _parameters2;
}

}  // namespace inkpaw
