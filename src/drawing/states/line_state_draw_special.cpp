/*
 * Lets the player carry a ball under the finger and decides on release what becomes of it. Enter
 * dresses the line as a disc with a circle trigger, Tick moves it with the pointer, and the
 * trigger callbacks keep _isCircleTriggerAnything up to date. Release reads that flag together
 * with the awaited hint and then leaves for the hint state, the drop state or a reset.
 */
#include "drawing/states/line_state_draw_special.hpp"

#include "core/camera_controller.hpp"
#include "core/game_controller.hpp"
#include "core/tags.hpp"
#include "drawing/create_circle_line.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_mesh_controller.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/trace_line.hpp"
#include "platform/input.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/storage/config.hpp"

namespace inkpaw {
namespace {

constexpr float kBallRadius = 0.5f;

}  // namespace

_LineStateDrawSpecial::Settings _LineStateDrawSpecial::Settings::Read(const Config& config) {
    // The disc is made once per settings object and shared by the balls that use it. Its radius of
    // 0.5 is the size before vtScale is applied.
    return {.meshSphere = std::make_shared<Mesh>(Mesh::Disc(kBallRadius)), .vtScale = config["vtScale"].AsVector3()};
}

void _LineStateDrawSpecial::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineRigidbody, _settings, _gameController, _lineCollider,
                   _lineMeshController, _lineRenderer, _traceLine, _createCircleLine, _createLineHint, _input);
}

void _LineStateDrawSpecial::Enter() {
    // The state object is reused with its line, so an overlap from the last ball must not carry
    // over.
    _isCircleTriggerAnything = false;
    _lineFacade->DisableAllElementInList();
    _lineFacade->InActiveLineError();

    Transform& ball = _lineFacade->mytrf();
    // An awaited hint fixes the ball's starting place; otherwise it starts at the pointer.
    ball.SetPosition(_createLineHint->awaitedHint() ? _createLineHint->posLineHintCircle()
                                                    : _gameController->cameraController().posMouse());
    _lineCollider->SetColliderLine(_TypeColliderLine::OnlyCircleCollider);
    // As a trigger the ball reports what it overlaps without pushing it away.
    _lineCollider->SetTriggerCircleCollider(true);
    _lineMeshController->meshFilter().mesh = _settings->meshSphere;
    // Uses the same radius as the disc, so that outline and fill match.
    _createCircleLine->ListDrawCicleLine(kBallRadius, _lineRenderer->lineRenderer());
    ball.SetLocalScale(_settings->vtScale);
    _lineMeshController->SetMaterialLine();
    // Kinematic, so that gravity does not pull the ball from the finger while Tick sets its
    // position.
    _lineRigidbody->rigid().SetType(BodyType::Kinematic);
}

void _LineStateDrawSpecial::Tick() {
    // Once the line's scope has ended, the ball is taken out of play, and the return keeps it from
    // being moved or released afterwards.
    if (!_lineFacade->scope().alive()) {
        _lineManager->DisableLine();
        return;
    }
    _lineFacade->mytrf().SetPosition(_gameController->cameraController().posMouse());
    // Checked after the move, so the ball is released at the latest pointer position. A pointer
    // that lifted before the first Tick releases it right there.
    if (!_input->pointerHeld()) Release();
}

void _LineStateDrawSpecial::Release() {
    _traceLine->SetInActiveTraceLine();
    const std::optional<_TypeLineHint> hint = _createLineHint->awaitedHint();
    // An empty optional does not equal Normal, so without a hint the later branches decide.
    if (hint == _TypeLineHint::Normal) {
        _lineManager->ChangeStateDrawLine(_StateDrawLine::LineHint);
    } else if (_isCircleTriggerAnything && !hint) {
        _lineFacade->ResetLine();
    } else {
        // Off and on again, so that what the ball covers already, such as a hinge, meets it anew as a solid.
        _lineCollider->SetColliderLine(_TypeColliderLine::DisableAllCollider);
        _lineCollider->SetTriggerCircleCollider(false);
        _lineCollider->SetColliderLine(_TypeColliderLine::OnlyCircleCollider);
        _lineManager->ChangeStateDrawLine(_StateDrawLine::DropLineSpecial);
    }
}

void _LineStateDrawSpecial::OnTriggerStay(Collider& other) {
    const auto* fillable = other.gameObject().Find<_ICanFillable>();
    // Only objects that say CantFill count, such as a drawn line. One without the interface leaves
    // the flag as it was.
    if (fillable && fillable->tagCanFillGameObject() == _TypeCanFill::CantFill) _isCircleTriggerAnything = true;
}

void _LineStateDrawSpecial::OnTriggerExit(Collider& other) {
    // Leaving one tagged object clears the flag even if another is still covered; the next
    // OnTriggerStay from that one sets it again.
    if (other.gameObject().Find<_IMainTagable>()) _isCircleTriggerAnything = false;
}

}  // namespace inkpaw
