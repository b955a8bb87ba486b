/*
 * Fades buttons in and makes them pulse, using tweens that run on unscaled time and are killed by
 * their target.
 */
#include "ui/button_effects.hpp"

#include "platform/inject/container.hpp"
#include "platform/scene/transform.hpp"
#include "platform/widgets/graphic.hpp"

namespace inkpaw {

void _ButtonFader::Inject(Container& container) {
    container.Fill(_tweens);
}

void _ButtonFader::DoFadeButtonImage(Image& image) {
    Hide(image);
    FadeIn(image, 1.0f);
}

void _ButtonFader::DoFadeButtonTextMesh(Label& text, float valueFade) {
    // Does not hide the text first: without SetDefaultFadeButtonTextMesh the fade starts from the
    // current alpha.
    FadeIn(text, valueFade);
}

void _ButtonFader::DoFadeButtonRawImage(Image& rawImage) {
    FadeIn(rawImage, 1.0f);
}

void _ButtonFader::SetDefaultFadeButtonTextMesh(Label& text) {
    Hide(text);
}

void _ButtonFader::SetDefaultFadeButtonRawImage(Image& rawImage) {
    Hide(rawImage);
}

void _ButtonFader::FadeIn(Graphic& graphic, float alpha) {
    // Touches come on when the fade ends, 2 + 1.5 = 3.5 seconds after the call. The graphic is
    // held by reference and must live until then.
    graphic.Fade(*_tweens, alpha, _durationFadeButton).SetDelay(_timeDelay).Unscaled().OnComplete([&graphic] {
        graphic.raycastTarget = true;
    });
}

// A fade that is still under way would bring the button back.
void _ButtonFader::Hide(Graphic& graphic) {
    _tweens->Kill(&graphic);
    graphic.raycastTarget = false;
    graphic.color.a = 0.0f;
}

void _ButtonScaler::Inject(Container& container) {
    container.Fill(_tweens);
}

void _ButtonScaler::PlayTweenScaleButton(Transform& transform, bool isPlay) {
    _tweens->Kill(&transform);
    // A killed pulse can stop at any size, so the scale is reset.
    transform.SetLocalScale(Vector3{1.0f});
    if (isPlay) _tweens->Scale(transform, {_scaler, 0.0f}, _duration).Yoyo().Unscaled();
}

}  // namespace inkpaw
