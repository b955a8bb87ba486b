/*
 * Points one shared bone follower at the bone asked for and reads the follower's world position.
 */
#include "world/cat/cat_bone_follower.hpp"

#include <stdexcept>

#include "platform/scene/transform.hpp"
#include "platform/skeleton/bone_follower.hpp"

namespace inkpaw {

Vector2 _CatBoneFollower::GetPosBone(_TypeBoneFollower type) {
    // The follower stays on this bone, enabled, until another bone is asked for or
    // SetInActiveAllBone turns it off.
    _boneFollower.SetBone(std::string{GetNameBone(type)});
    _boneFollower.SetEnabled(true);
    return _boneFollower.transform().position();
}

std::string_view _CatBoneFollower::GetNameBone(_TypeBoneFollower type) const {
    switch (type) {
        case _TypeBoneFollower::PosMouth: return _nameBone.mouth;
        case _TypeBoneFollower::PosBeforeLeg: return _nameBone.beforeLeg3;
    }
    // Reached only by a value outside the enum.
    throw std::runtime_error("hace a error when get name bone, can't fine type bone");
}

void _CatBoneFollower::SetInActiveAllBone() {
    _boneFollower.SetEnabled(false);
}

}  // namespace inkpaw
