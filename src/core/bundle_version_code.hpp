#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace inkpaw {

/// Carries the build's version code, which the feedback mail quotes.
class _BundleVersionCode : public Component {
public:
    explicit _BundleVersionCode(int code = 0) : _bundleVersionCode(code) {}

    std::string versionCode;

    int bundleVersionCode() const { return _bundleVersionCode; }
    /// An editor button. The code is set by hand in the settings, so there is nothing to update.
    void UpdateBundleVersionCode() {}

private:
    int _bundleVersionCode;
};

}  // namespace inkpaw
