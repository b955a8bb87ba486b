/*
 * Finds pictures, sounds and skeletons by name below one folder and keeps each after its first
 * load. The getters differ only in the subfolder, ending and loader that they hand to `Cached`. A
 * picture is not drawn or decoded here: its size and border are read from the text of its root
 * tag. Loading a skeleton comes back to `GetPicture` for its attachments.
 */
#include "platform/storage/assets.hpp"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/skeleton/skeleton_data.hpp"
#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

std::string RootTag(const std::filesystem::path& file) {
    const Bytes bytes = ReadFile(file, kMaxPictureBytes);
    std::istringstream stream{std::string{bytes.begin(), bytes.end()}};
    // Cuts the text at each closing bracket, so a piece may also hold a declaration or white
    // space; the first piece with an opening svg tag is taken, without its bracket.
    for (std::string tag; std::getline(stream, tag, '>');) {
        if (tag.find("<svg") != std::string::npos) return tag;
    }
    return {};
}

/// The numbers of an attribute, to be read with `>>`; empty when the tag lacks it.
std::istringstream Attribute(const std::string& tag, std::string_view name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    return std::istringstream{start == std::string::npos ? "" : tag.substr(start + opening.size())};
}

Picture ReadPicture(std::string_view name, const std::filesystem::path& file) {
    const std::string tag = RootTag(file);
    Picture picture{std::string{name}, file};
    Attribute(tag, "width") >> picture.size.x;
    Attribute(tag, "height") >> picture.size.y;
    Attribute(tag, "data-border") >> picture.border.left >> picture.border.top >> picture.border.right >>
        picture.border.bottom;
    if (picture.size.x <= 0.0f || picture.size.y <= 0.0f) {
        throw std::runtime_error(fmt::format("{} is not an SVG picture with a width and a height", file.string()));
    }
    return picture;
}

}  // namespace

// The settings path uses the member `_folder`, which is declared first and so already set; the
// parameter has been moved from by then.
Assets::Assets(std::filesystem::path folder)
    : _folder(std::move(folder)), _settings(Config::Load(_folder / "settings.json")) {}

template <class T, class Load>
const T& Assets::Cached(Cache<T>& cache, std::string_view subfolder, std::string_view name, std::string_view ending,
                        Load load) {
    if (const auto found = cache.find(name); found != cache.end()) return *found->second;
    const std::filesystem::path file = _folder / subfolder / fmt::format("{}{}", name, ending);
    // What stands there in place of a file is named when it is read.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file)))
        throw std::runtime_error(fmt::format("missing asset {}", file.string()));
    // The loader runs before anything is inserted, so a failed load leaves no entry and the next
    // request tries again. References handed out stay valid as the map grows.
    return *cache.emplace(name, std::make_shared<const T>(load(file))).first->second;
}

const Picture& Assets::GetPicture(std::string_view name) {
    return Cached(_pictures, "art", name, ".svg", [&](const auto& file) { return ReadPicture(name, file); });
}

const AudioClip& Assets::GetClip(std::string_view name) {
    return Cached(_clips, "sound", name, ".ogg", [&](const auto& file) {
        return AudioClip{std::string{name}, file, ReadFile(file, AudioClip::kMaxBytes)};
    });
}

const SkeletonData& Assets::GetSkeleton(std::string_view name) {
    return Cached(_skeletons, "skeletons", name, ".json",
                  [&](const auto& file) { return SkeletonData::Load(file, *this); });
}

}  // namespace inkpaw
