#pragma once

#include "platform/inject/container.hpp"
#include "services/remote_config.hpp"

namespace inkpaw {

class Application;
class RemoteConfigClient;

/// Starts a fetch of the remote values and reads them by type. Nobody waits for the fetch: until it ends, reads see the
/// values of an earlier run.
class _FirebaseRemoteConfig final : public Initializable,
                                    public _IRemoteConfigGetValueable,
                                    public _IRemoteConfigTValueable<_DataConfigShowInterInteraction> {
public:
    void Inject(Container& container);
    void Initialize() override { InitFirebaseRemoteConfig(); }

    int GetValueRemoteConfigTypeInt(std::string_view nameEvent, int defaultValue) const override;
    std::string GetValueRemoteConfigTypeString(std::string_view nameEvent,
                                               std::string_view defaultValue) const override;
    std::optional<_DataConfigShowInterInteraction> GetValueRemoteConfigTypeT() const override;

private:
    void InitFirebaseRemoteConfig();

    RemoteConfigClient* _client = nullptr;
    Application* _application = nullptr;
};

}  // namespace inkpaw
