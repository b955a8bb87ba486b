#pragma once

#include <cstdint>
#include <string>

#include "platform/base/event.hpp"

namespace inkpaw {

class Container;
class GameObject;
class PlaceholderScreen;
class Scene;

enum class AdKind : std::uint8_t { Interstitial, Video };

/// Draws what stands in for ads: a banner strip, and one full-screen ad at a time. Main thread only.
class PlaceholderAds {
public:
    void Inject(Container& container);

    /// "interstitial", "video", or empty.
    std::string showing() const;

    void SetBannerShown(bool isShown);
    /// False when the screen is taken. `onFinished` runs once a video has been watched to its end.
    bool Show(AdKind kind, Action onFinished, Action onClosed);

private:
    Scene* _scene = nullptr;
    /// Both are made on first use.
    GameObject* _banner = nullptr;
    PlaceholderScreen* _screen = nullptr;
};

}  // namespace inkpaw
