/*
 * Builds the player's data objects on a given folder. The constructor binds the store, a fake
 * application with its clock and the data objects into one container, injects from it and then
 * loads the saved data. The object also binds itself as the analytics client, so events logged
 * through the container end up as text in `events`.
 */
#pragma once

#include <string>
#include <vector>

#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "data/data_select_map_by_video.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/save_store.hpp"
#include "services/event_firebase.hpp"
#include "support/fake_devices.hpp"
#include "support/paths.hpp"

namespace inkpaw {

/// One run of the player's saved state on a real data folder, without a scene.
class Launch : private AnalyticsClient {
public:
    /// `daysLater` counts from the 31st of January.
    explicit Launch(const TempDir& dataDir, int daysLater = 0) : store(dataDir.path()) {
        _application.now += std::chrono::days{daysLater};
        container.BindInstance<SaveStore>(store);
        container.BindInstance<Application>(_application);
        container.BindInstance<AnalyticsClient>(*this);
        container.BindInstance<_DataGame>(data);
        container.BindInstance<_DataPureGame>(running);
        container.BindInstance<_DataSelectMapByVideo>(byVideo);
        container.BindSingle<_EventFirebase>();
        // The bindings above come before the first Inject, so that what is looked up is already
        // there, and loading waits until both objects are wired.
        data.Inject(container);
        running.Inject(container);
        data.InitData();
    }

    SaveStore store;
    _DataGame data;
    _DataPureGame running;
    _DataSelectMapByVideo byVideo;
    Container container;
    /// What analytics was told, as `event name='text' name=number`.
    std::vector<std::string> events;

private:
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        std::string& line = events.emplace_back(name);
        for (const auto& [key, value] : parameters) {
            const auto* text = std::get_if<std::string>(&value);
            // A parameter that is not text must hold a 64-bit integer, or std::get throws.
            line += " " + key + "=" + (text ? "'" + *text + "'" : std::to_string(std::get<std::int64_t>(value)));
        }
    }

    FakeApplication _application;
};

}  // namespace inkpaw
