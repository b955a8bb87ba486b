#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.hpp"
#include "platform/render/picture.hpp"
#include "platform/storage/config.hpp"

namespace inkpaw {

struct SkeletonData;

/// The read-only files that ship with the game, each loaded once and kept. One that is missing or damaged throws
/// `std::runtime_error` with a line that names it.
class Assets {
public:
    explicit Assets(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return _folder; }
    /// The numbers that a designer tunes: `settings.json`.
    const Config& settings() const { return _settings; }

    /// `art/NAME.svg`
    const Picture& GetPicture(std::string_view name);
    /// `sound/NAME.ogg`
    const AudioClip& GetClip(std::string_view name);
    /// `skeletons/NAME.json`
    const SkeletonData& GetSkeleton(std::string_view name);

private:
    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    template <class T, class Load>
    const T& Cached(Cache<T>& cache, std::string_view subfolder, std::string_view name, std::string_view ending,
                    Load load);

    std::filesystem::path _folder;
    Config _settings;
    Cache<Picture> _pictures;
    Cache<AudioClip> _clips;
    Cache<SkeletonData> _skeletons;
};

}  // namespace inkpaw
