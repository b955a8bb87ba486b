#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace inkpaw {

/// Poses and draws a skeleton, `kPixelsPerUnit` picture pixels to the local unit (so scale it up under a canvas).
/// It works while its object is off. An unknown animation, slot, attachment or bone throws `std::runtime_error`.
class SkeletonAnimation : public Renderer {
public:
    explicit SkeletonAnimation(const SkeletonData* data = nullptr, int order = 0);

    /// Applies to the next animation that is set.
    bool loop = true;
    /// Plays on while the game is paused.
    bool useUnscaledTime = false;

    const SkeletonData* data() const { return _data; }
    /// Starts afresh: the setup pose and attachments, and no animation.
    void SetData(const SkeletonData& data);

    /// Empty when none is set.
    const std::string& animationName() const;
    /// Blends briefly into the animation. Setting the one that is looping already changes nothing.
    void SetAnimation(std::string_view name);

    /// Empty when the slot shows nothing.
    std::string_view attachment(std::string_view slot) const;
    /// An empty `name` empties the slot.
    void SetAttachment(std::string_view slot, std::string_view name);
    Vector2 BoneWorldPosition(std::string_view bone) const;

    void Animate(const Time& time) override;
    void Draw(Painter& painter) const override;

private:
    struct SlotState {
        int attachment;
        float alpha;
    };

    const SkeletonData& LoadedData() const;
    /// Works out the bones for the present moment, unless that has been done; most frames of a test never need them.
    void Pose() const;
    Affine BoneToWorld(int bone) const;
    void ApplySlotKeys();

    const SkeletonData* _data = nullptr;
    const SkeletonData::Animation* _animation = nullptr;
    bool _isLooping = false;
    /// Seconds: the place in the animation, and the time since it was set.
    float _time = 0.0f;
    float _age = 0.0f;
    std::vector<SlotState> _slots;
    /// The pose that the animation blends out of; empty when it starts without a blend.
    std::vector<BonePose> _blendFrom;
    mutable std::vector<BonePose> _pose;
    mutable std::vector<Affine> _boneToRoot;
    mutable bool _isPosed = false;
};

}  // namespace inkpaw
