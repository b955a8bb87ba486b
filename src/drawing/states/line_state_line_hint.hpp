#pragma once

#include "drawing/states/line_state_class.hpp"
#include "platform/base/math.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Config;
class Container;
class Scheduler;
class _CreateLineHint;
class _DataPureGame;
class _LineCollider;
class _LineFacade;
class _LineManager;
class _LineMeshController;
class _LineRendererLine;
class _LineRigidbody2D;
class _LineView;
class _MainCharacterController;

/// Replaces the player's stroke by the shape of the current hint, which floats for a moment, then falls.
class _LineStateLineHint final : public _LineStateClass {
public:
    struct Settings {
        Vector3 scaleLineDefault{1.0f};

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Enter() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CreateLintHint();
    Routine WaitOutTimeCheckCollision();

    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    const Settings* _settings = nullptr;
    _LineMeshController* _lineMeshController = nullptr;
    _LineCollider* _lineCollider = nullptr;
    _LineView* _lineView = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    Scheduler* _scheduler = nullptr;

    /// The shape still floats, and can hook onto a hinge.
    bool _isCollisionStay = false;
};

}  // namespace inkpaw
