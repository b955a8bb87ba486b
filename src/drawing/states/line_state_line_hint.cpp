/*
 * Discards the player's outline and builds the shape of the hint instead. Enter resets the line,
 * CreateLintHint loads the hint's points and makes the fill and the polygon, and a routine then
 * holds the shape without gravity for 0.68 seconds. During that time a contact can hook it onto a
 * hinge. No overlap can refuse it, unlike a stroke that ends in _LineStateEndDraw, and its polygon
 * is no trigger.
 */
#include "drawing/states/line_state_line_hint.hpp"

#include "data/data_pure_game.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_mesh_controller.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/line_view.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {
namespace {

constexpr float kFloatSeconds = 0.68f;
constexpr float kHeavyGravityScale = 1.5f;

float GravityScaleOn(int level) {
    // Level 7 gives 1.5, level 8 gives 1.
    return level == 6 || level == 7 || level == 9 ? kHeavyGravityScale : 1.0f;
}

}  // namespace

_LineStateLineHint::Settings _LineStateLineHint::Settings::Read(const Config& config) {
    return {.scaleLineDefault = config["scaleLineDefault"].AsVector3()};
}

void _LineStateLineHint::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineRigidbody, _lineRenderer, _settings, _lineMeshController,
                   _lineCollider, _lineView, _createLineHint, _mainCharacterController, _dataPureGame, _scheduler);
}

void _LineStateLineHint::Enter() {
    // Stays off until the routine ends, so that the shape does not fall while it is being built.
    _lineRigidbody->rigid().SetGravityScale(0.0f);
    _lineRigidbody->SetTypeBody(true);
    _lineFacade->mytrf().SetLocalScale(_settings->scaleLineDefault);
    _lineFacade->DisableAllElementInList();

    LineRenderer& outline = _lineRenderer->lineRenderer();
    // Removes the player's points before the hint's are loaded.
    outline.SetPositionCount(0);
    outline.useWorldSpace = true;
    outline.loop = true;
    _lineFacade->InActiveLineError();
    CreateLintHint();
    // Comes last because CreateLintHint still reads the position and the points of the hint.
    _createLineHint->MarkDrawn();
}

void _LineStateLineHint::CreateLintHint() {
    _lineFacade->mytrf().SetPosition(_createLineHint->posLineHintCircle());
    LineRenderer& outline = _lineRenderer->lineRenderer();
    // The points have to be in the outline before the fill and the polygon are made for the new
    // shape.
    outline.SetPositions(_createLineHint->arrayPointsHint);
    _lineMeshController->CreateMeshFill();
    _lineCollider->SetTriggerPolygon(false);
    _lineCollider->SetColliderLine(_TypeColliderLine::OnlyPolygonCollider);
    _lineFacade->SetInFront(false);

    _lineManager->SubscribeDisableLine();
    _lineView->WaitPlayerStartDraw();
    _lineRigidbody->SetTypeBody(false);
    // From here on the points count relative to the line's transform, so the outline moves with
    // the falling body.
    outline.useWorldSpace = false;
    _createLineHint->InActiveLineHint();
    _scheduler->Run(WaitOutTimeCheckCollision(), _lineFacade->scope());
}

Routine _LineStateLineHint::WaitOutTimeCheckCollision() {
    _isCollisionStay = true;
    co_await Seconds{kFloatSeconds};
    _isCollisionStay = false;
    // The level is read after the wait, and its scale replaces the 0 from Enter.
    _lineRigidbody->rigid().SetGravityScale(GravityScaleOn(_dataPureGame->numMapCurrent()));
    _mainCharacterController->DoActionEndDrawLineFirstTime();
}

void _LineStateLineHint::OnTriggerEnter(Collider& other) {
    // Needs both: the flag stays set if the routine never gets past its wait.
    if (_isCollisionStay && _lineFacade->scope().alive()) _lineRigidbody->HookOntoHinge(other);
}

}  // namespace inkpaw
