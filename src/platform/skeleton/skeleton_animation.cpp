/*
 * Plays one animation at a time over shared skeleton data. `Animate` moves the clock and applies
 * the slot keys at once, while the bones wait until `Draw` or `BoneWorldPosition` needs them.
 * `_isPosed` links the two halves: whatever changes the data, the animation or the clock has to
 * clear it, or the old bones stay in use. Lookups by name throw until data is set, whereas
 * `Animate` and `Draw` then do nothing.
 */
#include "platform/skeleton/skeleton_animation.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/painter.hpp"
#include "platform/render/picture.hpp"
#include "platform/scene/transform.hpp"
#include "platform/timing/time.hpp"

namespace inkpaw {
namespace {

constexpr float kBlendSeconds = 0.15f;

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    // Brings the difference into -180 to 180, so that the blend takes the short way round: from
    // 350 to 10 degrees the raw difference is -340, which becomes 20.
    const float shortestTurn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {glm::mix(from.position, to.position, t), from.rotation + shortestTurn * t,
            glm::mix(from.scale, to.scale, t)};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const SkeletonData* data, int order) {
    sortingOrder = order;
    if (data) SetData(*data);
}

void SkeletonAnimation::SetData(const SkeletonData& data) {
    // Only the address is kept, so the data must outlive its use here.
    _data = &data;
    _animation = nullptr;
    _slots.clear();
    for (const SkeletonData::Slot& slot : data.slots) _slots.push_back({slot.setupAttachment, 1.0f});
    // The old pose is indexed by the bones of the old data, so it must not be blended into the new
    // ones.
    _blendFrom.clear();
    _pose.resize(data.bones.size());
    _boneToRoot.resize(data.bones.size());
    _isPosed = false;
}

const std::string& SkeletonAnimation::animationName() const {
    static const std::string kNoAnimation;
    return _animation ? _animation->name : kNoAnimation;
}

void SkeletonAnimation::SetAnimation(std::string_view name) {
    const SkeletonData::Animation& next = LoadedData().AnimationNamed(name);
    // Only a loop that is to go on looping is left alone; a one-shot animation that is set again
    // starts over.
    if (&next == _animation && _isLooping && loop) return;
    if (_animation) {
        // Brings `_pose` up to date while the old animation and clock still stand. A change in the
        // middle of a blend therefore starts from the mixed pose, without a jump.
        Pose();
        _blendFrom = _pose;
        // Undoes only what the outgoing animation keyed. Slots that it did not touch keep what
        // `SetAttachment` gave them.
        for (const SkeletonData::SlotTracks& keyed : _animation->slots) {
            _slots[keyed.slot] = {_data->slots[keyed.slot].setupAttachment, 1.0f};
        }
    }
    _animation = &next;
    _isLooping = loop;
    _time = _age = 0.0f;
    _isPosed = false;
    ApplySlotKeys();
}

std::string_view SkeletonAnimation::attachment(std::string_view slot) const {
    const int index = LoadedData().SlotIndex(slot);
    const int shown = _slots[index].attachment;
    return shown == SkeletonData::kNone ? std::string_view{} : _data->slots[index].attachments[shown].name;
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view name) {
    const int index = LoadedData().SlotIndex(slot);
    _slots[index].attachment = _data->slots[index].AttachmentIndex(name);
}

Vector2 SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    return BoneToWorld(LoadedData().BoneIndex(bone)).origin;
}

void SkeletonAnimation::Animate(const Time& time) {
    if (!_animation) return;
    const float step = useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
    _age += step;
    // With a duration of 2, a step of 0.3 from 1.9 wraps to 0.2 in a loop and stops at 2
    // otherwise. `_age` does not wrap, so a loop shorter than the blend does not restart it.
    _time = _isLooping ? std::fmod(_time + step, _animation->duration) : std::min(_time + step, _animation->duration);
    _isPosed = false;
    ApplySlotKeys();
}

void SkeletonAnimation::Draw(Painter& painter) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotState& state = _slots[i];
        if (state.attachment == SkeletonData::kNone || state.alpha <= 0.0f) continue;
        const SkeletonData::Slot& slot = _data->slots[i];
        const SkeletonData::Attachment& shown = slot.attachments[state.attachment];
        painter.DrawPicture(shown.picture, Rect::Around({}, shown.picture->size), BoneToWorld(slot.bone) * shown.toBone,
                            kWhite.WithAlpha(state.alpha));
    }
}

const SkeletonData& SkeletonAnimation::LoadedData() const {
    if (!_data) throw std::runtime_error("the skeleton has no data");
    return *_data;
}

void SkeletonAnimation::Pose() const {
    if (_isPosed) return;
    _isPosed = true;
    std::ranges::transform(_data->bones, _pose.begin(), &SkeletonData::Bone::setup);
    if (_animation) {
        for (const SkeletonData::BoneTracks& keyed : _animation->bones) {
            BonePose& bone = _pose[keyed.bone];
            // The fallbacks, 0 here and 1 for the scale, change nothing, so a bone with keys for
            // its rotation alone keeps its setup position and scale.
            bone.position += keyed.translate.Sample(_time, {});
            bone.rotation += keyed.rotate.Sample(_time, {}).x;
            bone.scale *= keyed.scale.Sample(_time, Vector2{1.0f});
        }
    }
    const bool isBlending = !_blendFrom.empty() && _age < kBlendSeconds;
    for (std::size_t i = 0; i < _pose.size(); ++i) {
        if (isBlending) _pose[i] = Blend(_blendFrom[i], _pose[i], _age / kBlendSeconds);
        const int parent = _data->bones[i].parent;
        // Reads the parent's matrix from this same pass, which works because parents have lower
        // indices than their children.
        _boneToRoot[i] =
            parent == SkeletonData::kNone ? _pose[i].ToAffine() : _boneToRoot[parent] * _pose[i].ToAffine();
    }
}

Affine SkeletonAnimation::BoneToWorld(int bone) const {
    constexpr Affine kPixelsToUnits{{1.0f / kPixelsPerUnit, 0.0f}, {0.0f, 1.0f / kPixelsPerUnit}};
    // Must come before `_boneToRoot` is read, which may still hold an earlier moment.
    Pose();
    return transform().localToWorld() * kPixelsToUnits * _boneToRoot[bone];
}

void SkeletonAnimation::ApplySlotKeys() {
    // Needs an animation; both callers make sure of one.
    for (const SkeletonData::SlotTracks& keyed : _animation->slots) {
        SlotState& slot = _slots[keyed.slot];
        // Without attachment keys the slot keeps what it shows, including a choice made through
        // `SetAttachment`; with keys, that choice lasts only until the next call. Alpha without
        // keys goes back to 1.
        slot.attachment = static_cast<int>(keyed.attachment.Sample(_time, {slot.attachment, 0}).x);
        slot.alpha = keyed.alpha.Sample(_time, Vector2{1.0f}).x;
    }
}

}  // namespace inkpaw
