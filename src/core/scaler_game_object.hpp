#pragma once

#include "platform/timing/tweens.hpp"

namespace inkpaw {

class Container;

/// Makes a widget beat.
class _IScaleable {
public:
    virtual ~_IScaleable() = default;
    /// An endless pulse, already playing.
    virtual Tween ScaleGameObject(Transform& go) = 0;
    virtual void PauseScaleGameObject(Tween sequence, Transform& go) = 0;
    /// Ends the pulse and hides the object.
    virtual void KillScaleGameObject(Tween sequence, Transform& go) = 0;
};

class _ScalerGameObject : public _IScaleable {
public:
    void Inject(Container& container);

    Tween ScaleGameObject(Transform& go) override;
    void PauseScaleGameObject(Tween sequence, Transform& go) override;
    void KillScaleGameObject(Tween sequence, Transform& go) override;

private:
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
