/*
 * Reads a skeleton from JSON into lists that refer to each other by index, and samples the key
 * tracks during play. Bones are read first, then slots, then animations, because each stage looks
 * up names in the lists filled before it. An unknown name therefore stops the load instead of
 * leaving a bad index behind. `Load` puts the file's name in front of errors found in the
 * contents.
 */
#include "platform/skeleton/skeleton_data.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/storage/assets.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_text.hpp"
#include "platform/timing/ease.hpp"

namespace inkpaw {
namespace {

using nlohmann::json;
using Curve = KeyTrack::Curve;

// Searches from the front, so the first of two items with the same name wins. `kind` serves only
// the message.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) throw std::runtime_error(fmt::format("the skeleton has no {} \"{}\"", kind, name));
    return static_cast<int>(found - items.begin());
}

float Shaped(Curve curve, float t) {
    switch (curve) {
        case Curve::Smooth: return Eased(Ease::InOutSine, t);
        case Curve::Linear: return t;
        case Curve::In: return Eased(Ease::InQuad, t);
        case Curve::Out: return Eased(Ease::OutQuad, t);
        // Progress stays at 0, so a stepped key holds its value until the next key's time is
        // reached.
        case Curve::Step: break;
    }
    return 0.0f;
}

/// A member that may be left out: null then, which has no items.
const json& Optional(const json& object, const char* key) {
    // Static because the caller gets a reference to it.
    static const json kAbsent;
    return object.contains(key) ? object[key] : kAbsent;
}

// A member that was left out and one written as null both end up as the empty name, which stands
// for no parent or no attachment.
std::string NameOrEmpty(const json& name) {
    return name.is_null() ? "" : name.get<std::string>();
}

// Members left out give a pose that changes nothing: no offset, no turn and a scale of 1. Bones
// and attachments share this form.
BonePose ReadPose(const json& object) {
    return {{object.value("x", 0.0f), object.value("y", 0.0f)},
            object.value("rotation", 0.0f),
            {object.value("scaleX", 1.0f), object.value("scaleY", 1.0f)}};
}

Curve ReadCurve(const std::string& name) {
    static const std::map<std::string, Curve> kCurves{{"smooth", Curve::Smooth},
                                                      {"linear", Curve::Linear},
                                                      {"in", Curve::In},
                                                      {"out", Curve::Out},
                                                      {"step", Curve::Step}};
    if (!kCurves.contains(name)) throw std::runtime_error(fmt::format("unknown ease \"{}\"", name));
    return kCurves.at(name);
}

/// Each key is its time, `width` numbers and perhaps an ease.
KeyTrack ReadTrack(const json& keys, std::size_t width) {
    KeyTrack track;
    for (const json& key : keys) {
        const Vector2 value{key.at(1).get<float>(), width == 2 ? key.at(2).get<float>() : 0.0f};
        // With a width of 2, [0.5, 10, 20] has three items and gets the smooth curve, while a
        // fourth item, as in [0.5, 10, 20, "in"], names the ease.
        const Curve curve = key.size() > width + 1 ? ReadCurve(key.back().get<std::string>()) : Curve::Smooth;
        track.keys.push_back({key.at(0).get<float>(), value, curve});
    }
    return track;
}

KeyTrack ReadAttachmentTrack(const json& keys, const SkeletonData::Slot& slot) {
    KeyTrack track;
    for (const json& key : keys) {
        // The value is an index kept as a float. The step curve keeps `Sample` from mixing two
        // indices into one that names another attachment.
        track.keys.push_back({key.at(0).get<float>(), {slot.AttachmentIndex(NameOrEmpty(key.at(1))), 0}, Curve::Step});
    }
    // `Sample` gives the first key's value for earlier times too. If the first key stood at 0.5
    // seconds, its attachment would show from the start, so a key with the setup attachment is put
    // at 0.
    if (!track.keys.empty() && track.keys.front().time > 0.0f) {
        track.keys.insert(track.keys.begin(), {0.0f, {slot.setupAttachment, 0}, Curve::Step});
    }
    return track;
}

SkeletonData::Slot ReadSlot(const json& object, const SkeletonData& data, Assets& assets) {
    SkeletonData::Slot slot{object.at("name").get<std::string>(), data.BoneIndex(object.at("bone").get<std::string>())};
    for (const auto& item : Optional(object, "attachments").items()) {
        // The slot keeps a pointer to the picture, which belongs to `assets`; the skeleton must
        // not be used after those are gone.
        const Picture& picture = assets.GetPicture(item.value().at("picture").get<std::string>());
        slot.attachments.push_back({item.key(), &picture, ReadPose(item.value()).ToAffine()});
    }
    // Comes after the loop, since the name is looked up among the attachments just read.
    slot.setupAttachment = slot.AttachmentIndex(NameOrEmpty(Optional(object, "attachment")));
    return slot;
}

SkeletonData::Animation ReadAnimation(const std::string& name, const json& object, const SkeletonData& data) {
    SkeletonData::Animation animation{name, object.at("duration").get<float>()};
    // A looping animation takes its time modulo the duration, which has no result for 0.
    if (animation.duration <= 0.0f) throw std::runtime_error(fmt::format("\"{}\" has no length", name));
    for (const auto& item : Optional(object, "bones").items()) {
        const json& tracks = item.value();
        animation.bones.push_back({data.BoneIndex(item.key()), ReadTrack(Optional(tracks, "translate"), 2),
                                   ReadTrack(Optional(tracks, "rotate"), 1), ReadTrack(Optional(tracks, "scale"), 2)});
    }
    for (const auto& item : Optional(object, "slots").items()) {
        const int slot = data.SlotIndex(item.key());
        // Attachment names are resolved within this slot, so the same name may mean different
        // indices in different slots.
        animation.slots.push_back({slot, ReadAttachmentTrack(Optional(item.value(), "attachment"), data.slots[slot]),
                                   ReadTrack(Optional(item.value(), "alpha"), 1)});
    }
    return animation;
}

SkeletonData ReadSkeleton(const json& root, Assets& assets) {
    SkeletonData data;
    for (const json& bone : root.at("bones")) {
        const std::string parent = NameOrEmpty(Optional(bone, "parent"));
        // The bone itself is not in the list yet, so a parent that is listed later, or the bone
        // itself, counts as unknown and throws. This is what guarantees that parents come first.
        const int parentIndex = parent.empty() ? SkeletonData::kNone : data.BoneIndex(parent);
        data.bones.push_back({bone.at("name").get<std::string>(), parentIndex, ReadPose(bone)});
    }
    for (const json& slot : root.at("slots")) data.slots.push_back(ReadSlot(slot, data, assets));
    for (const auto& item : root.at("animations").items()) {
        data.animations.push_back(ReadAnimation(item.key(), item.value(), data));
    }
    return data;
}

}  // namespace

Vector2 KeyTrack::Sample(float time, Vector2 unkeyed) const {
    if (keys.empty()) return unkeyed;
    // Finds the first key after `time`, relying on the keys' order. For keys at 1 and 3, time 2
    // gives a progress of 0.5, and time 1 gives exactly the first key's value. As `next` is later
    // than `time` and `last` is not, the division below never meets a zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Shaped(last.curve, (time - last.time) / (next->time - last.time)));
}

SkeletonData SkeletonData::Load(const std::filesystem::path& file, Assets& assets) {
    // Stands outside the `try`, so an error from reading the file passes through without the added
    // prefix.
    const Bytes text = ReadFile(file, kMaxFileBytes);
    try {
        return ReadSkeleton(ParseJson(text), assets);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

int SkeletonData::Slot::AttachmentIndex(std::string_view attachmentName) const {
    return attachmentName.empty() ? kNone : IndexOf(attachments, attachmentName, "attachment");
}

int SkeletonData::BoneIndex(std::string_view name) const {
    return IndexOf(bones, name, "bone");
}

int SkeletonData::SlotIndex(std::string_view name) const {
    return IndexOf(slots, name, "slot");
}

const SkeletonData::Animation& SkeletonData::AnimationNamed(std::string_view name) const {
    return animations[IndexOf(animations, name, "animation")];
}

}  // namespace inkpaw
