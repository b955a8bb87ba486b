/*
 * Grows a polyline under the held finger and hands it to another state once the finger lifts.
 * Enter squares the thresholds, takes over the outline's point count and starts a timed check that
 * can turn a stroke that has hardly moved into a ball. From then on Tick adds at most one point a
 * frame, with a box element for the new segment, or releases the stroke. The point count gives the
 * index of the last point and of its segment, so outline, elements and the facade's point list
 * have to grow together.
 */
#include "drawing/states/line_state_drawing.hpp"

#include "core/camera_controller.hpp"
#include "core/game_controller.hpp"
#include "core/my_object_pool.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_view.hpp"
#include "drawing/trace_line.hpp"
#include "platform/input.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/scheduler.hpp"

namespace inkpaw {
namespace {

/// With fewer points a stroke is no shape, and may still become a ball.
constexpr int kFewestShapePoints = 3;

}  // namespace

_LineStateDrawing::Settings _LineStateDrawing::Settings::Read(const Config& config) {
    return {
        .distanceDrawPoint = config["distanceDrawPoint"].AsFloat(),
        .distanceCheckDrawSpecial = config["distanceCheckDrawSpecial"].AsFloat(),
        .durationWaitCheckDrawSpecial = config["durationWaitCheckDrawSpecial"].AsFloat(),
        .routineTag = config["routineTag"].AsString(),
    };
}

void _LineStateDrawing::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineView, _settings, _gameController, _lineRenderer, _createLineHint,
                   _traceLine, _input, _scheduler);
}

void _LineStateDrawing::Enter() {
    if (_createLineHint->awaitedHint()) _createLineHint->InActiveHand();
    // Kept squared so that the checks can compare squared distances and need no root.
    _squareDistanceDrawPoint = _settings->distanceDrawPoint * _settings->distanceDrawPoint;
    _squareDistanceCheckDrawSpecial = _settings->distanceCheckDrawSpecial * _settings->distanceCheckDrawSpecial;
    // _LineStateStartDraw leaves one point here. With an empty outline FollowFinger would ask for
    // point -1.
    _numCountPositionLine = _lineRenderer->lineRenderer().positionCount();
    // Read once, so that a finger that comes down again later does not continue this stroke: the
    // first Tick releases it.
    _wasReleasedEarly = !_input->pointerHeld();
    _scheduler->Run(WaitCheckVariableStateDrawSpecial(), _lineFacade->scope(), _settings->routineTag);
    // Last, because it throws on a damaged skin record, and the stroke can go on without a trace.
    _traceLine->SetTraceLine();
}

Routine _LineStateDrawing::WaitCheckVariableStateDrawSpecial() {
    co_await Seconds{_settings->durationWaitCheckDrawSpecial};
    const Vector2 finger = _gameController->cameraController().posMouse();
    // Both conditions must hold: a stroke of three points stays a stroke even when the finger is
    // back at its first touch.
    const bool isStill = _numCountPositionLine < kFewestShapePoints &&
                         SquaredDistance(_lineView->posFirstTouch(), finger) < _squareDistanceCheckDrawSpecial;
    // Without an awaited hint, or with a Circle one, the stroke may become a ball. A Normal hint
    // needs a stroke, so there the finger may rest.
    if (isStill && _createLineHint->awaitedHint() != _TypeLineHint::Normal) {
        _lineManager->ChangeStateDrawLine(_StateDrawLine::DrawSpecial);
    }
}

void _LineStateDrawing::Tick() {
    if (!_lineFacade->scope().alive()) {
        _lineManager->DisableLine();
    } else if (_input->pointerHeld() && !_wasReleasedEarly) {
        FollowFinger();
    } else {
        Release();
    }
}

void _LineStateDrawing::FollowFinger() {
    const Vector2 finger = _gameController->cameraController().posMouse();
    const int last = _numCountPositionLine - 1;
    // With a distance of 0.5 the limit is 0.25: a finger 0.4 away gives 0.16 and adds nothing.
    if (SquaredDistance(_lineRenderer->GetPositionPointLine(last), finger) <= _squareDistanceDrawPoint) return;
    // A blocked segment adds nothing, and the stroke waits at its last point until the finger is
    // somewhere that can be reached from there.
    if (_lineFacade->IsLineEndCollision(last, finger)) return;

    LineRenderer& outline = _lineRenderer->lineRenderer();
    outline.SetPositionCount(++_numCountPositionLine);
    outline.SetPosition(last + 1, finger);
    LayElement();
    _lineFacade->AddElementListPoinsLIne(finger);
}

void _LineStateDrawing::LayElement() {
    const int last = _numCountPositionLine - 1;
    // The box is centred between the two newest points: (0, 0) and (2, 0) give (1, 0).
    const Vector2 middle =
        (_lineRenderer->GetPositionPointLine(last - 1) + _lineRenderer->GetPositionPointLine(last)) / 2.0f;
    BoxCollider& element = _gameController->myObjectPool().SpawnerPoolBoxCollider2D(
        _lineView->elementTemplate(), _lineView->listElementInLine(), middle, _lineRenderer->GetAngleTwoVector(last),
        &_lineView->myTrf());
    element.SetUsedByComposite(true);
    element.SetSize(_lineView->SetSizeBoxColliderLine(_lineRenderer->DistanceTwoPointInLine(last)));
    // A segment is stored under the index of its first point, so the third point, index 2, fills
    // element 1, and n points have n - 1 elements.
    _lineFacade->SetListElement(last - 1, element);
}

void _LineStateDrawing::Release() {
    // The timed check must not fire after the release, or it could change the state of a line that
    // has moved on.
    _scheduler->StopTag(_settings->routineTag);
    if (_createLineHint->awaitedHint()) {
        // An awaited hint comes before the point count, so even a stroke of one point is answered.
        AnswerHint();
    } else if (_numCountPositionLine < kFewestShapePoints) {
        _lineFacade->ResetLine();
    } else {
        // The newest segment's element: with 5 points the elements are 0 to 3, and this is 3.
        _lineFacade->SetActiveColliderElementLine(_numCountPositionLine - 2, false);
        _lineManager->ChangeStateDrawLine(_StateDrawLine::EndDraw);
    }
}

// The hint's kind decides, whatever the gesture was. The ball finds the finger lifted, and drops in the next frame.
void _LineStateDrawing::AnswerHint() {
    // _LineStateEndDraw stops the trace itself, but _LineStateLineHint does not, so it has to stop
    // before the state changes.
    _traceLine->SetInActiveTraceLine();
    const bool isBall = _createLineHint->awaitedHint() == _TypeLineHint::Circle;
    _lineManager->ChangeStateDrawLine(isBall ? _StateDrawLine::DrawSpecial : _StateDrawLine::LineHint);
}

}  // namespace inkpaw
