#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/convert_byte_to_enum.hpp"
#include "platform/clients/analytics_client.hpp"
#include "services/type_rewarded_video.hpp"

namespace inkpaw {

class Container;
class _DataGame;
class _DataPureGame;
enum class _TypePopup : std::uint8_t;

/// One operation for each event that the game reports to the analytics service. Levels are sent as indexes from 0.
class _EventFirebase {
public:
    _EventFirebase() { InitFirebase(); }
    void Inject(Container& container);

    void LogEventStartMap(int map);
    void LogEventWinMap();
    /// Also starts the replay count afresh.
    void LogEventNumReplayMap();
    /// `index` is a `_TypeRewardedVideo`.
    void LogEventPosUserWatchVideo(std::uint8_t index);
    void LogEventWatchHintInMap();
    void LogEventPosShowWatchInter(_TypePopup type);
    /// A day without ads is not reported.
    void LogEventNumViewAdsPerDay(std::uint8_t numViewAds);
    void LogEventUseViewAds();

private:
    using Parameters = std::vector<AnalyticsParameter>;

    void InitFirebase();
    std::string currentMap() const;

    void LogEvent(std::string_view event);
    void LogEvent(std::string_view event, std::string namePara, int num);
    void LogEvent(std::string_view event, std::string namePara, std::string valuePara);
    void LogEvent(std::string_view event, std::string nameParaName, std::string valueName, std::string nameParaName2,
                  std::string valueName2);
    const Parameters& ParaLogEvent(std::string namePara, std::string valuePara);
    const Parameters& ParaLogEvent(std::string nameParaName, std::string valueName, std::string nameParaName2,
                                   std::string valueName2);

    Parameters _parameter1;
    Parameters _parameters2;
    _ConvertByteToEnum<_TypeRewardedVideo> _converEnum;
    AnalyticsClient* _client = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _DataGame* _dataGame = nullptr;
};

}  // namespace inkpaw
