#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

struct SkeletonData;

/// Poses and draws a skeleton, `kPixelsPerUnit` picture pixels to the local unit (so scale it up under a canvas).
/// It works while its object is off. An unknown animation, slot, attachment or bone throws `std::runtime_error`.
class SkeletonAnimation : public Renderer {
public:
    explicit SkeletonAnimation(const SkeletonData* data = nullptr, int order = 0);

    /// Applies to the next animation that is set.
    bool loop = true;
    /// Plays on while the game is paused.
    bool useUnscaledTime = false;

    const SkeletonData* data() const;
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

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
