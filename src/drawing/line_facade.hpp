#pragma once

#include <vector>

#include "core/updateable.hpp"
#include "platform/base/lifetime.hpp"
#include "platform/base/math.hpp"
#include "platform/inject/object_factory.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class LineRenderer;
class PhysicsWorld;
class Scheduler;
class Time;
class _Attempt;
class _DrawLine;
class _EventFunctionGameController;
class _LineCollider;
class _LineManager;
class _LineMeshController;
class _LineRegistry;
class _LineRendererLine;
class _LineRigidbody2D;
class _LineView;
class _PopupController;
class _TraceLine;

/// One pooled line, from the touch that starts it until it leaves play: a stroke, then a closed shape or a ball.
class _LineFacade : public Component, public _IUpdateable, public ContactListener {
public:
    using Factory = PooledFactory<_LineFacade>;

    static _LineFacade& Build(GameObject& object);

    /// True once a closed line has passed its check window. Balls and hint lines never set it.
    bool isDrawComplete = false;

    Transform& mytrf() const { return *_myTrf; }
    /// A closed line, ball or hint line that is in play and that things can rest on.
    bool isSolid() const;
    /// The middle of the shape in the world; the object's origin may be far from it. Only while a collider is on.
    Vector2 centre() const;
    /// Lasts until the line returns to the pool.
    Scope use() const { return _use; }
    /// As `use`, but ends with the attempt in which the line was begun.
    const Scope& scope() const { return _scope; }

    void OnSpawned(MemoryPool<_LineFacade>& pool);
    void OnDespawned();
    void Dispose();
    /// Returns the line to the pool now, and arms the touch a frame later.
    void ResetLine();
    /// Every few seconds, looks whether the line has come to rest or fallen out of the level.
    void OnUpdate(float deltaTime) override;

    /// Whether the way from point `num` to `posEnd` is blocked, which shows the red segment, or the stroke has run into
    /// its own start.
    bool IsLineEndCollision(int num, Vector2 posEnd);
    bool IsLineCollision() const;
    bool IsLineCollisionWithCheckAllPoint() const;
    void InActiveLineError();

    void AddElementListPoinsLIne(Vector2 point);
    /// Drops the newest point, and hides the element that is `index` from the end, counting from 1.
    void RemovePointEnd(int index);
    /// The first element is never switched.
    void SetActiveColliderElementLine(int index, bool on);
    void SetListElement(int index, BoxCollider& collider);
    void DisableAllElementInList();

    /// In front of the whole level, or among its objects.
    void SetInFront(bool isInFront);

    /// Handed to the current state.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// The stroke's own elements are one collider, which every ray from its end hits.
    static constexpr int _numMaxCollisionElementLine = 1;

    void Inject(Container& container) override;
    void OnCreate() override;
    Routine WaitResetLine();
    void Tidy();
    LineRenderer& lineRedError();
    std::vector<Vector2> pointsNewestFirst() const;

    MemoryPool<_LineFacade>* _pool = nullptr;
    _LineRegistry* _lineRegistry = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    std::vector<BoxCollider*> _listElement;
    LineRenderer* _lineRedError = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _LineCollider* _lineCollider = nullptr;
    _LineMeshController* _lineMeshController = nullptr;
    _LineRigidbody2D* _lineRigidbody2D = nullptr;
    _EventFunctionGameController* _eventFunctionGame = nullptr;
    _PopupController* _popupController = nullptr;
    _DrawLine* _drawLine = nullptr;
    Transform* _myTrf = nullptr;
    /// The centre at the last rest check, and the seconds of play since.
    Vector2 _posLineTemp{};
    float _timeCheckDistance = 0.0f;
    /// A stack: the newest point is last.
    std::vector<Vector2> _listPointsLine;

    Lifetime _use;
    Scope _scope;
    _TraceLine* _traceLine = nullptr;
    _Attempt* _attempt = nullptr;
    PhysicsWorld* _physics = nullptr;
    Scheduler* _scheduler = nullptr;
    Time* _time = nullptr;
};

}  // namespace inkpaw
