#pragma once

#include <utility>

#include "platform/base/event.hpp"

namespace inkpaw {

/// The actions that an adapter holds for the ad on screen. Each may show the next ad, and so replace them as it runs.
struct AdHandlers {
    Action CloseAdsHandler;
    /// Outlives the close, since a network may report the reward after it.
    Action RewardVideoHandler;
    Action OpenAdsHandler;

    void RunOpen() const { RunIfSet(OpenAdsHandler); }
    void RunReward() const { RunIfSet(RewardVideoHandler); }

    /// Only the first of an ad's closing events finds anything to run.
    void RunClose() {
        OpenAdsHandler = nullptr;
        RunIfSet(std::exchange(CloseAdsHandler, nullptr));
    }
};

}  // namespace inkpaw
