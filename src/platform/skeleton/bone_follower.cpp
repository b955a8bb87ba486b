/*
 * Moves its object to a bone's world position on each tick, and leaves it alone while no bone is
 * named.
 */
#include "platform/skeleton/bone_follower.hpp"

#include "platform/scene/transform.hpp"
#include "platform/skeleton/skeleton_animation.hpp"

namespace inkpaw {

void BoneFollower::SetBone(std::string name) {
    _bone = std::move(name);
    if (isLive()) Tick();
}

void BoneFollower::Tick() {
    if (!_bone.empty()) transform().SetPosition(_skeleton.BoneWorldPosition(_bone));
}

}  // namespace inkpaw
