#pragma once

#include <filesystem>

#include "platform/desktop/placeholder_ads.hpp"

namespace inkpaw {

class Container;

struct LocalClientOptions {
    /// Where `events.jsonl` is written, and a `remote-config.json` is looked for.
    std::filesystem::path dataDir;
    /// Without threads, every event arrives on a fixed frame.
    bool useThreads = true;
};

/// Binds a stand-in for every outside client, and the `PlaceholderAds` that the ad stand-ins share. None of them uses
/// a network.
void BindLocalClients(Container& platform, const LocalClientOptions& options);

}  // namespace inkpaw
