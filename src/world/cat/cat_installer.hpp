/*
 * Declares the installer that _Cat::Build adds to the cat's object, with the components and
 * animation data its bindings pass on.
 */
#pragma once

#include "platform/inject/context.hpp"
#include "platform/scene/component.hpp"
#include "world/cat/cat_bone_follower.hpp"
#include "world/cat/cat_skeleton_anim.hpp"

namespace inkpaw {

/// Binds the cat's services.
class _CatInstaller : public Component, public Installer {
public:
    struct Settings {
        // The three references are not owned. What they refer to has to live as long as the
        // services bound to them.
        Transform& transform;
        SkeletonAnimation& skeletonAnimation;
        _DataAnimGame dataAnimGame;
        BoneFollower& boneFollower;
    };

    explicit _CatInstaller(const Settings& settings) : _settings(settings) {}

    void InstallBindings(Container& container) override;

private:
    static NameAnimCatMain SetNameAnimCatMain();
    static NameAnimCatMap1 SetNameAnimCatMap1();
    static NameBone SetNameBone();

    Settings _settings;
};

}  // namespace inkpaw
