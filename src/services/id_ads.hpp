#pragma once

#include <cstdint>
#include <string>

namespace inkpaw {

class Config;

/// The first ad network, and the two placement sets of the second.
enum class _TypeAds : std::uint8_t { Admob = 0, Facebook = 1, Facebook2 = 2 };

/// The identifiers under which an ad network knows the game and its placements.
struct _IDAds {
    std::string ID_App;
    std::string ID_Banner;
    std::string ID_Inter;
    std::string ID_VideoReward;

    static _IDAds Read(const Config& config);
};

/// A marker for whatever shows interstitials.
class _IInterShowable {};

}  // namespace inkpaw
