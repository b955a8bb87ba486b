#pragma once

#include <cstdint>
#include <string>

namespace inkpaw {

/// Where a rewarded video was asked for; also the index of the ad manager's reward slot.
enum class _TypeRewardedVideo : std::uint8_t {
    PopupWin = 0,
    Hint = 1,
    VideoShop = 2,
    VideoNotEnoughCoin = 3,
    VideoWelcomeBack = 4,
    VideoSelectMap = 5,
    AskShowHint = 6,
};

constexpr std::uint8_t EnumLength(_TypeRewardedVideo) {
    return static_cast<std::uint8_t>(_TypeRewardedVideo::AskShowHint) + 1;
}

/// The value's name, or its number when it has none.
std::string ToString(_TypeRewardedVideo type);

}  // namespace inkpaw
