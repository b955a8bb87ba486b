/*
 * Carries out the separate jobs of a milk box: picture, pour, tilt, plane and texture camera. The
 * components don't call each other; they share the facade and read the side, the settings and the
 * transforms from it. `Inject` has to run before `Start`, because it fills the pointers that the
 * work dereferences.
 */
#include "world/milk_box/box_milk_components.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "core/my_object_pool.hpp"
#include "platform/base/log.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "ui/scaler_canvas.hpp"
#include "world/milk_box/facade_box_milk.hpp"

namespace inkpaw {
namespace {

constexpr float kSecondsBeforePour = 1.0f;
constexpr float kTiltDegrees = 100.0f;

}  // namespace

void _SpriteBoxMilk::Inject(Container& container) {
    container.Fill(_facadeBoxMilk);
    _spriteRenderer = &_facadeBoxMilk->spriteRenderer();
}

void _SpriteBoxMilk::ChangeSpriteBoxMilk() {
    Log::Info(_spriteRenderer->gameObject().name);
    _spriteRenderer->sprite = _facadeBoxMilk->spriteBox()[_facadeBoxMilk->isBoxRight ? 1 : 0];
}

void _SpawnerMilk::Inject(Container& container) {
    container.Fill(_facadeBoxMilk, _gameController, _attempt, _scheduler);
}

void _SpawnerMilk::SpawerMilk() {
    _scheduler->Run(WaitSpawerMilk(), _attempt->scope());
}

Routine _SpawnerMilk::WaitSpawerMilk() {
    co_await Seconds{kSecondsBeforePour};
    _FacadeBoxMilk& box = *_facadeBoxMilk;
    // The side is read after the wait, so a change of `isBoxRight` during that second still
    // counts. Once the loop runs, the start point is fixed.
    const Vector2 start = box.isBoxRight ? box.posStartRightSpawn() : box.posStartLeftSpawn();
    // Counting from zero, drop n comes about 1 + 0.05n seconds after the start: the first at 1 s,
    // the fifth at 1.2 s. A count of zero or less pours nothing.
    for (int drop = 0; drop < box.numMaxMilk(); ++drop) {
        _gameController->myObjectPool().SpawnerPool(box.milkDrop(), box.listMilk, start, &box.parentMilk());
        co_await Seconds{_durationWaitSpawn};
    }
}

void _BoxMilkRotation::Inject(Container& container) {
    container.Fill(_facadeBoxMilk, _tweens);
    _picture = &_facadeBoxMilk->spriteRenderer().transform();
}

void _BoxMilkRotation::RotateBoxMilk() {
    _tweens->Rotate(*_picture, {_facadeBoxMilk->isBoxRight ? kTiltDegrees : -kTiltDegrees, 0.0f, 0.0f},
                    _durationRotate);
}

void _BoxMilkRotation::DoStateDefault() {
    if (_picture->rotation().z == 0.0f) _tweens->Rotate(*_picture, {}, _durationRotate);
}

void _PlaneScaler::Inject(Container& container) {
    container.Fill(_facadeBoxMilk, _scalerCanvas);
}

void _PlaneScaler::ScalePlaneFollowSizeCam() {
    Transform& plane = _facadeBoxMilk->plane();
    // `std::exchange` sets the flag and returns its old value, so only the first call scales the
    // plane. Later calls just move it back to the origin.
    if (!std::exchange(_isScaler, true)) plane.SetLocalScale({2.0f * _scalerCanvas->GetSizeCamDevice(), 0.0f});
    plane.SetPosition({});
}

void _PosCamTextureFixing::Inject(Container& container) {
    container.Fill(_facadeBoxMilk);
}

void _PosCamTextureFixing::FixPosCamTextureToCenter() {
    _facadeBoxMilk->camTexture().SetPosition({});
}

}  // namespace inkpaw
