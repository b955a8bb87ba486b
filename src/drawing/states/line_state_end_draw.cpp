/*
 * Turns a released stroke into a closed, filled shape and decides whether it may stay. Enter trims
 * and closes the outline, then CreateFill puts one polygon in place of the segment boxes and
 * leaves it hanging as a trigger without gravity. While the check window is open, the trigger
 * callbacks can hook the shape onto a hinge or refuse it for what it covers. A shape that is not
 * refused becomes solid when the window closes, and falls.
 */
#include "drawing/states/line_state_end_draw.hpp"

#include "core/game_controller.hpp"
#include "core/tags.hpp"
#include "data/data_pure_game.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_mesh_controller.hpp"
#include "drawing/line_registry.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/line_view.hpp"
#include "drawing/trace_line.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/storage/config.hpp"
#include "platform/timing/scheduler.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {

_LineStateEndDraw::Settings _LineStateEndDraw::Settings::Read(const Config& config) {
    return {
        .timeCheckCollision = config["timeCheckCollision"].AsFloat(),
        .numCheckPointMinimumLine = config["numCheckPointMinimumLine"].AsInt(),
    };
}

void _LineStateEndDraw::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineView, _traceLine, _mainCharacterController, _settings,
                   _gameController, _gameEvent, _lineRenderer, _lineCollider, _lineMeshController, _lineRigidbody,
                   _createLineHint, _dataPureGame, _lineRegistry, _scheduler);
}

void _LineStateEndDraw::Enter() {
    if (HasFreeHint(_dataPureGame->numMapCurrent())) _createLineHint->InActiveLineHint();
    _traceLine->SetInActiveTraceLine();
    // Left over from an earlier stroke, this flag would make the routine stop before it completes
    // the line.
    _isCollisionStay = false;

    const bool isWon = _gameController->statePlayGame == _StatePlayGame::Win;
    // Trim stands last because it removes points: it runs only when the other two tests have not
    // refused the line.
    if (isWon || _lineFacade->IsLineCollisionWithCheckAllPoint() || !Trim()) {
        _lineManager->ChangeStateDrawLine(_StateDrawLine::DisbaleLine);
        return;
    }
    LineRenderer& outline = _lineRenderer->lineRenderer();
    _lineFacade->SetActiveColliderElementLine(outline.positionCount() - 2, true);
    outline.loop = true;
    CreateFill();
}

bool _LineStateEndDraw::Trim() {
    const Vector2 first = _lineRenderer->GetPositionPointLine(0);
    int count = _lineRenderer->lineRenderer().positionCount();
    // Tests the edge from the last point back to the first. With 5 points and a minimum of 3, two
    // points can go; a third removal leaves 2 and refuses the line. `index` is 1 for the first
    // point removed, 2 for the second.
    for (int index = 1; _lineFacade->IsLineEndCollision(count - 1, first); ++index) {
        _lineRenderer->RemovePointEndPoint();
        _lineFacade->RemovePointEnd(index);
        if (--count < _settings->numCheckPointMinimumLine) return false;
    }
    return true;
}

void _LineStateEndDraw::CreateFill() {
    _lineRigidbody->SetTypeBody(false);
    _lineRigidbody->rigid().SetGravityScale(0.0f);
    _lineCollider->SetColliderLine(_TypeColliderLine::OnlyPolygonCollider);
    _lineMeshController->CreateMeshFill();
    _lineFacade->SetInFront(false);
    // The polygon stands for the whole shape now, so the boxes of the single segments are switched
    // off.
    _lineFacade->DisableAllElementInList();

    _lineView->WaitPlayerStartDraw();
    _lineManager->SubscribeDisableLine();
    // As a trigger the polygon reports what it overlaps without pushing it away.
    _lineCollider->SetTriggerPolygon(true);
    _scheduler->Run(WaitOutTimeCheckCollision(), _lineFacade->scope());
}

Routine _LineStateEndDraw::WaitOutTimeCheckCollision() {
    _isOutTimeCheckCollision = true;
    co_await Seconds{_settings->timeCheckCollision};
    _isOutTimeCheckCollision = false;
    _lineRigidbody->rigid().SetGravityScale(1.0f);
    // A refused line gets its gravity scale back above, but is neither made solid nor marked
    // complete, and the character is not told.
    if (_isCollisionStay) co_return;

    _mainCharacterController->DoActionEndDrawLineFirstTime();
    _lineCollider->SetTriggerPolygon(false);
    _lineFacade->isDrawComplete = true;
}

bool _LineStateEndDraw::isChecking() const {
    // The flag is cleared only when the routine gets past its wait, so the scope is asked as well.
    return _isOutTimeCheckCollision && _lineFacade->scope().alive();
}

void _LineStateEndDraw::OnTriggerEnter(Collider& other) {
    if (isChecking()) _lineRigidbody->HookOntoHinge(other);
}

void _LineStateEndDraw::OnTriggerStay(Collider& other) {
    if (!isChecking()) return;
    _lineRigidbody->SetTypeBody(true);
    const std::vector<_ISetInfoable*> infos = other.gameObject().FindAll<_ISetInfoable>();
    // The first info decides. The overlap is forgiven when there is no info, when that info is
    // anything but CantFill, or when the other object is a newer line.
    if (infos.empty() || infos[0]->tagCanFillGameObject() != _TypeCanFill::CantFill || IsNewerLine(other)) {
        _lineRigidbody->SetTypeBody(false);
        return;
    }
    _isCollisionStay = true;
    _lineManager->ChangeStateDrawLine(_StateDrawLine::DisbaleLine);
    infos[0]->SetInfoGameObjectWhenDisableLine();
    // At most two infos are told, in the order in which they were found.
    if (infos.size() > 1) infos[1]->SetInfoGameObjectWhenDisableLine();
}

// Of two lines that overlap while both are being checked, the newer one gives way.
bool _LineStateEndDraw::IsNewerLine(const Collider& other) const {
    const auto* line = other.gameObject().Find<_LineFacade>();
    // Anything that is not a line gives false. When this line is the older one it stays, and the
    // newer one, asking the same question in its own window, gets false.
    return line && _lineRegistry->IsOlder(*_lineFacade, *line);
}

}  // namespace inkpaw
