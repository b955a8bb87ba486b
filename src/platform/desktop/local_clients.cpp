#include "platform/desktop/local_clients.hpp"

#include "platform/desktop/local_ad_networks.hpp"
#include "platform/desktop/local_event_log.hpp"
#include "platform/desktop/local_remote_config.hpp"
#include "platform/inject/container.hpp"

namespace inkpaw {

void BindLocalClients(Container& platform, const LocalClientOptions& options) {
    platform.BindSingle<PlaceholderAds>();
    platform.BindSingleAs<FirstAdNetwork, LocalFirstAdNetwork>(options.useThreads);
    platform.BindSingleAs<SecondAdNetwork, LocalSecondAdNetwork>();
    platform.BindSingle<LocalEventLog>(options.dataDir);
    // Both aliases lead to the one `LocalEventLog`, so analytics and social events share a file
    // and its limit.
    platform.BindAlias<AnalyticsClient, LocalEventLog>();
    platform.BindAlias<SocialClient, LocalEventLog>();
    platform.BindSingleAs<RemoteConfigClient, LocalRemoteConfig>(options.dataDir);
}

}  // namespace inkpaw
