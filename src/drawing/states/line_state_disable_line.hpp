#pragma once

#include "drawing/states/line_state_class.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Container;
class Scheduler;
class _LineCollider;
class _LineFacade;
class _LineManager;
class _LineRendererLine;
class _LineRigidbody2D;
class _LineView;
class _TraceLine;

/// A refused or fallen line: it turns red where it stands, touches nothing, and returns to the pool.
class _LineStateDisableLine final : public _LineStateClass {
public:
    void Inject(Container& container);
    void Enter() override;

private:
    Routine WaitSetColorLine();

    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _TraceLine* _traceLine = nullptr;
    _LineCollider* _lineCollider = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
