#pragma once

#include <cstdint>

#include "core/convert_byte_to_enum.hpp"
#include "services/type_rewarded_video.hpp"

namespace inkpaw {

class Container;
class SocialClient;
class _DataPureGame;

/// The events that the game reports to the social service.
class _FacebookAnalytics {
public:
    void Inject(Container& container);

    void LogEventWinMap();
    /// `index` is a `_TypeRewardedVideo`.
    void LogEventPosUserWatchVideo(std::uint8_t index);

private:
    _ConvertByteToEnum<_TypeRewardedVideo> _converEnum;
    _DataPureGame* _dataPureGame = nullptr;
    SocialClient* _client = nullptr;
};

}  // namespace inkpaw
