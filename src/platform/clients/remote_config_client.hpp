#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/base/event.hpp"

namespace inkpaw {

/// The remote-config service: texts under keys, which are fetched, then activated, and kept from run to run.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    /// Developer mode lifts the service's limit on fetches.
    virtual void SetDeveloperMode(bool isOn) = 0;
    /// Fetches unless the values at hand are younger than `cacheLifetime`. `onEnd` runs whatever the outcome, on any
    /// thread.
    virtual void Fetch(std::chrono::seconds cacheLifetime, Action onEnd) = 0;
    /// Puts what the last good fetch brought into use.
    virtual void ActivateFetched() = 0;
    /// The activated text, empty for a key without a value. May throw.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace inkpaw
