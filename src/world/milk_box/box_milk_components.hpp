#pragma once

#include "platform/timing/routine.hpp"

namespace inkpaw {

class Container;
class Scheduler;
class SpriteRenderer;
class Transform;
class Tweens;
class _Attempt;
class _FacadeBoxMilk;
class _GameController;
class _ScalerCanvas;

/// The base of the things that a milk box can do.
class _BoxMilkComponentClass {
public:
    virtual ~_BoxMilkComponentClass() = default;
    virtual void Start() {}
    virtual void DoStateDefault() {}

protected:
    _FacadeBoxMilk* _facadeBoxMilk = nullptr;
};

/// Shows the picture for the side on which the box stands.
class _SpriteBoxMilk : public _BoxMilkComponentClass {
public:
    void Inject(Container& container);
    void Start() override { ChangeSpriteBoxMilk(); }
    void ChangeSpriteBoxMilk();

private:
    SpriteRenderer* _spriteRenderer = nullptr;
};

/// Pours the drops.
class _SpawnerMilk : public _BoxMilkComponentClass {
public:
    void Inject(Container& container);
    void Start() override { SpawerMilk(); }
    void SpawerMilk();

private:
    Routine WaitSpawerMilk();

    /// Seconds between two drops.
    float _durationWaitSpawn = 0.05f;

    _GameController* _gameController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

/// Tilts the box's picture.
class _BoxMilkRotation : public _BoxMilkComponentClass {
public:
    void Inject(Container& container);
    void Start() override { RotateBoxMilk(); }
    void DoStateDefault() override;
    void RotateBoxMilk();

private:
    Transform* _picture = nullptr;
    /// Seconds.
    float _durationRotate = 1.0f;

    Tweens* _tweens = nullptr;
};

/// Makes the box's plane cover the camera's view.
class _PlaneScaler : public _BoxMilkComponentClass {
public:
    void Inject(Container& container);
    void Start() override { ScalePlaneFollowSizeCam(); }
    void ScalePlaneFollowSizeCam();

private:
    bool _isScaler = false;

    _ScalerCanvas* _scalerCanvas = nullptr;
};

/// Centres the box's texture camera.
class _PosCamTextureFixing : public _BoxMilkComponentClass {
public:
    void Inject(Container& container);
    void Start() override { FixPosCamTextureToCenter(); }
    void FixPosCamTextureToCenter();
};

}  // namespace inkpaw
