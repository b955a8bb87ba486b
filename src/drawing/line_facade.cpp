/*
 * Ties together the components of one pooled line and carries it through its use. OnSpawned tidies
 * the line and registers it, the stroke then adds points and box elements to two lists, and
 * OnUpdate watches the line once it is solid. ResetLine hands it back to the pool at once and
 * leaves the rest of the clean-up to a routine on the next frame. The lifetime _use bounds each
 * use, so work left from one cannot run in the next. Trigger contacts go to the line's current
 * state.
 */
#include "drawing/line_facade.hpp"

#include <utility>

#include "core/attempt.hpp"
#include "core/event_function_game_controller.hpp"
#include "core/look.hpp"
#include "drawing/draw_line.hpp"
#include "drawing/line_collider.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_mesh_controller.hpp"
#include "drawing/line_registry.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/line_tag.hpp"
#include "drawing/line_view.hpp"
#include "drawing/states/line_state_class.hpp"
#include "drawing/trace_line.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/time.hpp"
#include "ui/popup_controller.hpp"

namespace inkpaw {
namespace {

constexpr float kRestCheckSeconds = 3.0f;
// Squared, so a line is at rest when its centre has moved less than 0.00001 units between two
// checks.
constexpr float kRestSquaredDistance = 1e-10f;
/// As drawn, that is, after the multiplier.
constexpr float kErrorWidth = 0.06f;
constexpr float kErrorWidthMultiplier = 0.1f;
/// The ball's outline has a radius of 0.5; this reaches to the outside of that line.
constexpr float kBallColliderRadius = 0.55f;

void AddBody(GameObject& object, const Config& lines) {
    const Config body = lines["body"];
    auto& rigidbody = object.Add<Rigidbody>(BodyType::Static);
    rigidbody.SetDamping(body["linearDamping"].AsFloat(), body["angularDamping"].AsFloat());
    object.Add<_LineRigidbody2D>(rigidbody);

    const PhysicsMaterial material{body["density"].AsFloat(), body["friction"].AsFloat(), body["bounciness"].AsFloat()};
    auto& circle = object.Add<CircleCollider>(kBallColliderRadius);
    auto& polygon = object.Add<PolygonCollider>(lines["width"].AsFloat() / 2.0f);
    circle.SetMaterial(material);
    polygon.SetMaterial(material);
    // The reset switches both colliders off, to match the type the component starts with.
    object.Add<_LineCollider>(circle, polygon).ResetLine();
}

void BuildErrorSegment(GameObject& object, const Material& material) {
    object.name = "Line Error";
    auto& segment = object.Add<LineRenderer>();
    segment.SetPositionCount(2);
    segment.SetColors(kRed, kRed);
    segment.widthMultiplier = kErrorWidthMultiplier;
    // The multiplier is divided out here: 0.06 / 0.1 gives 0.6, which is drawn as 0.6 * 0.1 =
    // 0.06.
    segment.startWidth = kErrorWidth / kErrorWidthMultiplier;
    segment.material = &material;
    segment.sortingOrder = order::kStroke;
    object.Add<EdgeCollider>();
    object.SetActive(false);
}

}  // namespace

_LineFacade& _LineFacade::Build(GameObject& object) {
    const Config lines = object.assets().settings()["lines"];
    object.name = "Line";
    object.layer = object.scene().NameToLayer(kObjectMapLayer);
    object.Add<_LineTag>();
    AddBody(object, lines);

    auto& filter = object.Add<MeshFilter>();
    object.Add<_LineMeshController>(object.Add<MeshRenderer>(), filter);
    auto& outline = object.Add<LineRenderer>();
    outline.startWidth = lines["width"].AsFloat();
    object.Add<_LineRendererLine>(outline);
    object.Add<_TraceLine>();
    return object.Add<_LineFacade>();
}

void _LineFacade::Inject(Container& container) {
    container.Fill(_lineRegistry, _lineManager, _lineView, _lineRenderer, _lineCollider, _lineMeshController,
                   _lineRigidbody2D, _eventFunctionGame, _popupController, _drawLine, _traceLine, _attempt, _physics,
                   _scheduler, _time);
}

void _LineFacade::OnCreate() {
    _myTrf = &transform();
}

bool _LineFacade::isSolid() const {
    const Collider* collider = _lineCollider->activeCollider();
    // A trigger only reports contacts and holds nothing up, so it does not count.
    return collider && !collider->isTrigger();
}

Vector2 _LineFacade::centre() const {
    // There is no null check, so callers must know that a collider is on; OnUpdate asks isSolid
    // first.
    return _lineCollider->activeCollider()->bounds().centre();
}

void _LineFacade::OnSpawned(MemoryPool<_LineFacade>& pool) {
    // A line that is wanted again before the second half of its reset has run must not have it run on the new stroke.
    _use.End();
    // Does the clean-up that the cancelled routine would have done, and covers a line that was
    // disposed of without a reset.
    Tidy();
    _scope = _attempt->scope() & _use;

    // A stroke, a held ball or a fading line keeps the body that its state gave it.
    _popupController->setBodyTypeLineEvent().Add(this, [this](bool isStatic) {
        if (isSolid()) _lineRigidbody2D->SetTypeBody(isStatic);
    });
    _eventFunctionGame->RegisterUpdateableObject(*this);
    // The first check compares the centre with the origin, so a line lying elsewhere counts as
    // moved then and can be found at rest from the second check on.
    _posLineTemp = {};
    _timeCheckDistance = 0.0f;
    _pool = &pool;
    _lineRegistry->Add(*this);
}

void _LineFacade::OnDespawned() {
    _use.End();
    _popupController->setBodyTypeLineEvent().Remove(this);
    _eventFunctionGame->DeregisterUpdateableObject(*this);
    _lineRegistry->Remove(*this);
    _pool = nullptr;
}

void _LineFacade::Dispose() {
    // The pool is null while the line is not in use, so a second call does nothing.
    if (_pool) _pool->Despawn(*this);
}

void _LineFacade::ResetLine() {
    _traceLine->SetInActiveTraceLine();
    _lineRigidbody2D->ReleaseHinges();
    // Must come before the routine is started: despawning ends _use, which would stop a routine
    // already running in it.
    Dispose();
    _listPointsLine.clear();
    _lineCollider->ResetLine();
    DisableAllElementInList();
    _scheduler->Run(WaitResetLine(), _use);
}

Routine _LineFacade::WaitResetLine() {
    // If the line is spawned again during this wait, nothing below runs and OnSpawned calls Tidy
    // itself.
    co_await NextFrame{};
    Tidy();
    _lineView->WaitPlayerStartDraw();
}

// Runs after a reset and again at the next spawn, so each step must be harmless when repeated. It
// leaves the line in BeginDraw.
void _LineFacade::Tidy() {
    InActiveLineError();
    _lineRenderer->ResetLine();
    _myTrf->SetPosition({});
    _myTrf->SetRotation(kNoRotation);
    _lineMeshController->ResetLine();
    _lineManager->ChangeStateDrawLine(_StateDrawLine::BeginDraw);
}

void _LineFacade::OnUpdate(float deltaTime) {
    // Time counts only while the line is solid and the game is running, so a pause does not bring
    // the next check closer.
    if (!isSolid() || _time->timeScale <= 0.0f) return;
    _timeCheckDistance += deltaTime;
    if (_timeCheckDistance <= kRestCheckSeconds) return;
    _timeCheckDistance = 0.0f;

    const Vector2 position = centre();
    if (position.y < _lineView->sizeYCam()) {
        _lineManager->ChangeStateDrawLine(_StateDrawLine::DisbaleLine);
    } else if (SquaredDistance(position, std::exchange(_posLineTemp, position)) < kRestSquaredDistance) {
        // A resting line needs no more checks. In this class only OnSpawned registers it again.
        _eventFunctionGame->DeregisterUpdateableObject(*this);
    }
}

bool _LineFacade::IsLineEndCollision(int num, Vector2 posEnd) {
    const Vector2 start = _lineRenderer->GetPositionPointLine(num);
    const int hits =
        _physics->Raycast(start, posEnd - start, glm::distance(start, posEnd),
                          LayerMask{1} << _lineView->layerMaskObjectMap(), _lineView->arrRaycastHitNonOc());
    // The first segment has no element to hit, so it gets into an obstacle unblocked. It must not shove that aside.
    if (num == 0) _lineView->SetStrokeSolid(hits == 0);

    // One hit is put down to the stroke's own elements, so two or more mean that something else is
    // in the way. With a clear way the red segment goes, and the result depends on whether the
    // stroke meets itself.
    if (hits <= _numMaxCollisionElementLine) {
        InActiveLineError();
        return IsLineCollision();
    }
    LineRenderer& segment = lineRedError();
    segment.gameObject().SetActive(true);
    segment.SetPosition(0, start);
    segment.SetPosition(1, posEnd);
    return true;
}

bool _LineFacade::IsLineCollision() const {
    return _drawLine->IsCollideLineWithItSelf(pointsNewestFirst());
}

bool _LineFacade::IsLineCollisionWithCheckAllPoint() const {
    return _drawLine->IsCollideLineWithAllPoint(pointsNewestFirst());
}

std::vector<Vector2> _LineFacade::pointsNewestFirst() const {
    // Points are stored oldest first but _DrawLine expects the newest first, so A, B, C is handed
    // over as C, B, A. Each check makes a new copy.
    return {_listPointsLine.rbegin(), _listPointsLine.rend()};
}

LineRenderer& _LineFacade::lineRedError() {
    if (!_lineRedError) {
        const auto build = [this](GameObject& object) { BuildErrorSegment(object, _lineView->materialLineError()); };
        // Made on first need and kept for later uses of this line. It starts switched off, so the
        // caller must turn it on.
        _lineRedError = &scene().Instantiate(build).Get<LineRenderer>();
    }
    return *_lineRedError;
}

void _LineFacade::InActiveLineError() {
    if (_lineRedError) _lineRedError->gameObject().SetActive(false);
}

void _LineFacade::AddElementListPoinsLIne(Vector2 point) {
    _listPointsLine.push_back(point);
}

void _LineFacade::RemovePointEnd(int index) {
    if (_listPointsLine.empty()) return;
    _listPointsLine.pop_back();
    // The element is hidden but stays in the list, so removing several points in a row takes index
    // 1, 2, 3 and so on. With three elements, index 1 hides the one at position 2. An index of 0,
    // or one beyond the number of elements, makes at() throw.
    _listElement.at(_listElement.size() - static_cast<std::size_t>(index))->gameObject().SetActive(false);
}

void _LineFacade::SetActiveColliderElementLine(int index, bool on) {
    if (index >= 1) _listElement.at(static_cast<std::size_t>(index))->gameObject().SetActive(on);
}

void _LineFacade::SetListElement(int /*index*/, BoxCollider& collider) {
    // The index is ignored and elements keep their order of arrival, so they must be added in
    // stroke order for later lookups by index to match.
    _listElement.push_back(&collider);
}

// Gives the elements back to the line view's transform, switched off and out of the composite.
// Clearing the list keeps this line from touching them afterwards.
void _LineFacade::DisableAllElementInList() {
    for (BoxCollider* element : _listElement) {
        element->gameObject().SetActive(false);
        element->SetUsedByComposite(false);
        element->transform().SetParent(&_lineView->myTrf());
    }
    _listElement.clear();
}

void _LineFacade::SetInFront(bool isInFront) {
    const int fillOrder = isInFront ? order::kStroke : order::kLine;
    _lineMeshController->meshRenderer().sortingOrder = fillOrder;
    // The outline stays one step above its own fill.
    _lineRenderer->lineRenderer().sortingOrder = fillOrder + 1;
}

void _LineFacade::OnTriggerEnter(Collider& other) {
    // The state is looked up for each contact, so an enter and its matching exit may reach
    // different states if the line changes in between.
    _lineManager->currentStateClassLine()->OnTriggerEnter(other);
}

void _LineFacade::OnTriggerStay(Collider& other) {
    _lineManager->currentStateClassLine()->OnTriggerStay(other);
}

void _LineFacade::OnTriggerExit(Collider& other) {
    _lineManager->currentStateClassLine()->OnTriggerExit(other);
}

}  // namespace inkpaw
