#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/clients/remote_config_client.hpp"
#include "platform/storage/bytes.hpp"

namespace inkpaw {

class Application;
class Assets;
class Container;

/// Stands in for the remote-config service. A fetch reads `remote-config.json` from the data folder, or else from the
/// assets, and ends at once. It fails offline, and when neither file can be read; a damaged file is named on standard
/// error. Activated values are kept in the data folder, as the text of the file that they came from.
class LocalRemoteConfig final : public RemoteConfigClient {
public:
    /// How large either file may be: far more than a few keys take.
    static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;

    explicit LocalRemoteConfig(const std::filesystem::path& dataDir);
    void Inject(Container& container);

    void SetDeveloperMode(bool /*isOn*/) override {}
    void Fetch(std::chrono::seconds cacheLifetime, Action onEnd) override;
    void ActivateFetched() override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// The values of a file, and the file's text.
    struct Fetched {
        Values values;
        Bytes text;
    };

    /// `otherwise` tells what happens instead when the file is damaged.
    static std::optional<Fetched> ReadValues(const std::filesystem::path& file, std::string_view otherwise);
    std::optional<Fetched> ReadSource() const;

    std::filesystem::path _dataDir;
    Values _activated;
    std::optional<Fetched> _fetched;
    Application* _application = nullptr;
    Assets* _assets = nullptr;
};

}  // namespace inkpaw
