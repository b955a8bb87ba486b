#pragma once

#include "drawing/states/line_state_class.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Config;
class Container;
class Scheduler;
class _CreateLineHint;
class _DataPureGame;
class _GameController;
class _GameEvent;
class _LineCollider;
class _LineFacade;
class _LineManager;
class _LineMeshController;
class _LineRegistry;
class _LineRendererLine;
class _LineRigidbody2D;
class _LineView;
class _MainCharacterController;
class _TraceLine;

/// Closes and fills a released stroke, and lets it fall unless it turns out to cover something.
class _LineStateEndDraw final : public _LineStateClass {
public:
    struct Settings {
        /// Seconds for which the new shape hangs as a trigger and looks for overlaps.
        float timeCheckCollision = 0.0f;
        float massMinimumLine = 0.0f;
        /// A stroke that has to be trimmed to fewer points is refused. At least 3.
        int numCheckPointMinimumLine = 0;

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Enter() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// Drops end points until the closing edge is free; false when too few are left.
    bool Trim();
    void CreateFill();
    Routine WaitOutTimeCheckCollision();
    bool isChecking() const;
    bool IsNewerLine(const Collider& other) const;

    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    _TraceLine* _traceLine = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    const Settings* _settings = nullptr;
    _GameController* _gameController = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _LineCollider* _lineCollider = nullptr;
    _LineMeshController* _lineMeshController = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _LineRegistry* _lineRegistry = nullptr;
    Scheduler* _scheduler = nullptr;

    /// An overlap has refused the line.
    bool _isCollisionStay = false;
    /// The check window is open.
    bool _isOutTimeCheckCollision = false;
};

}  // namespace inkpaw
