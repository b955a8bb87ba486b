#include "drawing/states/line_state_disable_line.hpp"

#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_rigidbody_2d.hpp"
#include "drawing/trace_line.hpp"
#include "platform/timing/scheduler.hpp"

namespace inkpaw {
namespace {

constexpr float kFadeSeconds = 1.0f;

}  // namespace

void _LineStateDisableLine::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineView, _lineRenderer, _traceLine, _lineCollider, _lineRigidbody,
                   _scheduler);
}

// The player may draw again while this line fades. It must not block or refuse the next one, nor keep from it a hinge
// or elements, which all strokes share.
void _LineStateDisableLine::Enter() {
    _lineRigidbody->ReleaseHinges();
    _lineRigidbody->SetTypeBody(true);
    _lineCollider->SetColliderLine(_TypeColliderLine::DisableAllCollider);
    _lineFacade->DisableAllElementInList();
    _lineManager->SubscribeDisableLine();
    _scheduler->Run(WaitSetColorLine(), _lineFacade->use());
}

Routine _LineStateDisableLine::WaitSetColorLine() {
    _traceLine->SetInActiveTraceLine();
    _lineRenderer->SetColorAndMaterialLine(true);
    co_await Seconds{kFadeSeconds};
    _lineManager->UnsubscribeDisableLine();
    _lineFacade->ResetLine();
}

}  // namespace inkpaw
