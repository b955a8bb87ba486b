/*
 * On entry, stops listening for the view's disable event, switches the trace off and resets the
 * line; the reset comes last because it ends this use of the line.
 */
#include "drawing/states/line_state_disble_immidiate.hpp"

#include "drawing/line_facade.hpp"
#include "drawing/line_manager.hpp"
#include "drawing/trace_line.hpp"

namespace inkpaw {

void _LineStateDisbleImmidiate::Inject(Container& container) {
    container.Fill(_lineFacade, _lineManager, _lineView, _traceLine);
}

void _LineStateDisbleImmidiate::Enter() {
    _lineManager->UnsubscribeDisableLine();
    _traceLine->SetInActiveTraceLine();
    _lineFacade->ResetLine();
}

}  // namespace inkpaw
