#pragma once

#include "platform/base/math.hpp"

namespace inkpaw {

class Container;
class Graphic;
class Image;
class Label;
class Transform;
class Tweens;

/// Lets a button arrive late: `SetDefault…` hides it, `DoFade…` brings it in after a while, in real time.
/// It takes touches only once it has fully arrived.
class _IFadeable {
public:
    virtual ~_IFadeable() = default;
    /// Hides the image first.
    virtual void DoFadeButtonImage(Image& image) = 0;
    virtual void DoFadeButtonTextMesh(Label& text, float valueFade) = 0;
    virtual void DoFadeButtonRawImage(Image& rawImage) = 0;
    virtual void SetDefaultFadeButtonTextMesh(Label& text) = 0;
    virtual void SetDefaultFadeButtonRawImage(Image& rawImage) = 0;
};

class _ButtonFader : public _IFadeable {
public:
    void Inject(Container& container);

    void DoFadeButtonImage(Image& image) override;
    void DoFadeButtonTextMesh(Label& text, float valueFade) override;
    void DoFadeButtonRawImage(Image& rawImage) override;
    void SetDefaultFadeButtonTextMesh(Label& text) override;
    void SetDefaultFadeButtonRawImage(Image& rawImage) override;

private:
    void FadeIn(Graphic& graphic, float alpha);
    void Hide(Graphic& graphic);

    /// Seconds.
    float _durationFadeButton = 1.5f;
    float _timeDelay = 2.0f;
    Tweens* _tweens = nullptr;
};

/// Starts and stops the endless pulse of a button, in real time.
class _IScaleButtonable {
public:
    virtual ~_IScaleButtonable() = default;
    virtual void PlayTweenScaleButton(Transform& transform, bool isPlay) = 0;
};

class _ButtonScaler : public _IScaleButtonable {
public:
    void Inject(Container& container);

    void PlayTweenScaleButton(Transform& transform, bool isPlay) override;

private:
    Vector2 _scaler{1.2f, 1.2f};
    /// Seconds.
    float _duration = 0.8f;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
