#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/event.hpp"

namespace inkpaw {

/// The client of the first ad network. Its events may arrive on any thread, also after their ad has been dropped.
class FirstAdNetwork {
public:
    /// The identifiers that serve test ads.
    static constexpr std::string_view kTestAppId = "test-app";
    static constexpr std::string_view kTestBannerId = "test-banner";
    static constexpr std::string_view kTestInterstitialId = "test-interstitial";
    static constexpr std::string_view kTestRewardedId = "test-rewarded";

    /// The networks that this one passes requests on to.
    enum class Partner : std::uint8_t { First, Second };

    /// What may happen to an ad, each at most once. Any may be left empty.
    struct Events {
        Action opening;
        Action closed;
        Action failedToShow;
        /// Interstitials: the player followed the ad's link.
        Action leavingApplication;
        /// Rewarded ads: before or after `closed`.
        Action earnedReward;
    };

    /// A strip of the standard size at the bottom of the screen.
    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void Load() = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
    };

    /// A full-screen ad, good for one showing. It loads without keywords or targeting.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;
    };

    virtual ~FirstAdNetwork() = default;

    virtual void Initialize(Action onComplete) = 0;
    /// Whether the partner may process the player's data.
    virtual void SetConsent(Partner partner, bool isGiven) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(const std::string& id) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& id, Events events) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& id, Events events) = 0;
};

}  // namespace inkpaw
