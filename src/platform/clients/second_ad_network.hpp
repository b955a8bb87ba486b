#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/event.hpp"

namespace inkpaw {

class GameObject;

/// The client of the second ad network.
class SecondAdNetwork {
public:
    /// Put before a placement, with a '#' between, it asks for a test ad.
    static constexpr std::string_view kTestPrefix = "TEST_VIDEO";

    /// What may happen to an ad, each at most once. Any may be left empty. The client keeps them alive while they run,
    /// so one may drop its own ad.
    struct Callbacks {
        Action willLogImpression;
        Action didClose;
        Action failedToShow;
        /// The ad's screen is gone, with or without `didClose`.
        Action screenDestroyed;
        /// Rewarded videos: before or after `didClose`.
        Action complete;
    };

    /// A full-screen ad, good for one showing.
    class Ad {
    public:
        virtual ~Ad() = default;
        /// Callbacks arrive on the main thread, for as long as `receiver` lives.
        virtual void Register(GameObject& receiver, Callbacks callbacks) = 0;
        virtual void Load() = 0;
        /// Loaded, and neither shown nor disposed of.
        virtual bool IsValid() const = 0;
        virtual void Show() = 0;
        virtual void Dispose() = 0;
    };

    virtual ~SecondAdNetwork() = default;

    virtual void Initialize() = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& placement) = 0;
    virtual std::unique_ptr<Ad> CreateRewardedVideo(const std::string& placement) = 0;
};

}  // namespace inkpaw
