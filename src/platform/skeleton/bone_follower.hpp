#pragma once

#include <string>

#include "platform/base/tickable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class SkeletonAnimation;

/// While it is enabled, keeps its object on a bone. It snaps there when it is enabled or given another bone.
class BoneFollower : public Component, public Tickable {
public:
    explicit BoneFollower(const SkeletonAnimation& skeleton) : _skeleton(skeleton) {}

    void SetBone(std::string name);
    void Tick() override;

private:
    void OnEnable() override { Tick(); }

    const SkeletonAnimation& _skeleton;
    std::string _bone;
};

}  // namespace inkpaw
