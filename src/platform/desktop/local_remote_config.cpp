#include "platform/desktop/local_remote_config.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/application.hpp"
#include "platform/base/log.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_text.hpp"

namespace inkpaw {
namespace {

constexpr std::string_view kSourceFile = "remote-config.json";
constexpr std::string_view kActivatedFile = "remote-config.activated.json";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& dataDir)
    : _dataDir(dataDir),
      _activated(ReadValues(dataDir / kActivatedFile, "the game's own values are used").value_or(Fetched{}).values) {}

void LocalRemoteConfig::Inject(Container& container) {
    container.Fill(_application, _assets);
}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cacheLifetime*/, Action onEnd) {
    if (_application->IsOnline()) _fetched = ReadSource();
    RunIfSet(std::move(onEnd));
}

void LocalRemoteConfig::ActivateFetched() {
    if (!_fetched || _fetched->values == _activated) return;
    _activated = _fetched->values;
    // The very text that was read, so that the next start reads back the same values within the same bounds: written
    // out again, the values of nested members would grow by their escapes.
    try {
        WriteFileAtomically(_dataDir / kActivatedFile, _fetched->text);
    } catch (const std::runtime_error& error) {
        // The values serve this run all the same, and the next fetches them again.
        Log::Error(error.what());
    }
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    const auto found = _activated.find(key);
    return found == _activated.end() ? std::string{} : found->second;
}

// The service holds texts only, so any other value stands for its own JSON. A file that is missing is no news.
std::optional<LocalRemoteConfig::Fetched> LocalRemoteConfig::ReadValues(const std::filesystem::path& file,
                                                                        std::string_view otherwise) {
    try {
        std::optional<Bytes> text = ReadRegularFile(file, kMaxBytes);
        if (!text) return std::nullopt;
        const auto json = ParseJson(*text);
        if (!json.is_object()) throw std::runtime_error("it does not hold a JSON object");
        Fetched fetched{.text = std::move(*text)};
        for (const auto& [key, value] : json.items()) {
            fetched.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return fetched;
    } catch (const NotAFileError& error) {
        fmt::print(stderr, "inkpaw: {}, and is not used; {}\n", error.what(), otherwise);
        return std::nullopt;
    } catch (const std::exception& error) {
        // Not through the log, which is off in a player's game. The JSON library's text starts with its own number.
        const std::string_view what = error.what();
        const std::size_t number = what.starts_with("[json.") ? what.find("] ") : std::string_view::npos;
        fmt::print(stderr, "inkpaw: {} is not used ({}); {}\n", file.string(),
                   number == std::string_view::npos ? what : what.substr(number + 2), otherwise);
        return std::nullopt;
    }
}

std::optional<LocalRemoteConfig::Fetched> LocalRemoteConfig::ReadSource() const {
    if (auto own = ReadValues(_dataDir / kSourceFile, "the shipped values are used")) return own;
    return ReadValues(_assets->folder() / kSourceFile, "the values in use stay");
}

}  // namespace inkpaw
