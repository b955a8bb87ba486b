/*
 * Declares the lookup from a kind of bone to its name in the skeleton and on to a world position.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/math.hpp"

namespace inkpaw {

class BoneFollower;

enum class _TypeBoneFollower : std::uint8_t { PosMouth, PosBeforeLeg };

// Views, not copies: the text behind them must outlive the follower service.
struct NameBone {
    std::string_view beforeLeg3;
    std::string_view mouth;
};

/// Tells where in the world one of the cat's bones is.
class _CatBoneFollower {
public:
    _CatBoneFollower(BoneFollower& boneFollower, const NameBone& nameBone)
        : _boneFollower(boneFollower), _nameBone(nameBone) {}

    Vector2 GetPosBone(_TypeBoneFollower type);
    std::string_view GetNameBone(_TypeBoneFollower type) const;
    void SetInActiveAllBone();

private:
    // Not owned, and one for both bones, so two bones cannot be followed at once.
    BoneFollower& _boneFollower;
    NameBone _nameBone;
};

}  // namespace inkpaw
