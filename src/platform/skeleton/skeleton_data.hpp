#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.hpp"

namespace inkpaw {

class Assets;
struct Picture;

/// A place relative to a parent: picture pixels with y upward, degrees anticlockwise.
struct BonePose {
    Vector2 position{};
    float rotation = 0.0f;
    Vector2 scale{1.0f};

    Affine ToAffine() const { return Affine::From(position, RotationZ(rotation), scale); }
};

/// The keys of one animated value, in order of time. A single number is kept in x.
struct KeyTrack {
    /// The way from a key to the next.
    enum class Curve { Smooth, Linear, In, Out, Step };

    struct Key {
        float time;
        Vector2 value;
        Curve curve;
    };

    std::vector<Key> keys;

    /// Holds the first and the last value outside the keys; gives `unkeyed` when there are none.
    Vector2 Sample(float time, Vector2 unkeyed) const;
};

/// The bones, slots and animations of a cut-out character, as read from its file. Parts refer to each other by index.
struct SkeletonData {
    static constexpr int kNone = -1;
    /// How large a skeleton file may be: far more than the cat with all its animations takes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    struct Bone {
        std::string name;
        int parent = kNone;
        BonePose setup;
    };

    struct Attachment {
        std::string name;
        const Picture* picture;
        Affine toBone;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int setupAttachment = kNone;
        std::vector<Attachment> attachments;

        /// An empty name gives `kNone`.
        int AttachmentIndex(std::string_view attachmentName) const;
    };

    /// Keys add to the setup pose; those of the scale multiply it.
    struct BoneTracks {
        int bone;
        KeyTrack translate, rotate, scale;
    };

    struct SlotTracks {
        int slot;
        KeyTrack attachment, alpha;
    };

    struct Animation {
        std::string name;
        /// Seconds.
        float duration = 0.0f;
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    /// Parents come before their children.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    /// Throws `std::runtime_error` with a line that names the file and what is wrong with it.
    static SkeletonData Load(const std::filesystem::path& file, Assets& assets);

    /// Each throws `std::runtime_error` for an unknown name.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const Animation& AnimationNamed(std::string_view name) const;
};

}  // namespace inkpaw
