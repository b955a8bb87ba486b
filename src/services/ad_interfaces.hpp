#pragma once

#include "platform/base/event.hpp"

namespace inkpaw {

class _IBannerable {
public:
    virtual ~_IBannerable() = default;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// A source of interstitials. An ad's close action runs once, on the main thread, also when it fails to show.
class _IInterable {
public:
    virtual ~_IInterable() = default;
    /// Loads one unless one is ready.
    virtual void LoadInter() = 0;
    virtual void ShowInter(Action openInter, Action closeInter) = 0;
    virtual bool IsInter() = 0;
};

/// A source of rewarded videos. They close as interstitials do; the reward may come before the close or after it.
class _IVideoable {
public:
    virtual ~_IVideoable() = default;
    /// Loads one unless one is ready.
    virtual void LoadVideo() = 0;
    virtual void ShowVideo(Action openVideo, Action closeVideo, Action rewardVideo) = 0;
    virtual bool IsVideo() = 0;
};

}  // namespace inkpaw
