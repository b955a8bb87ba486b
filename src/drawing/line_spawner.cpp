/*
 * Subscribes an empty handler to the signal on initialisation, so a fired signal changes nothing
 * here.
 */
#include "drawing/line_spawner.hpp"

#include "core/line_disbale_signal.hpp"
#include "platform/inject/signal_bus.hpp"

namespace inkpaw {

void _LineSpawner::Inject(Container& container) {
    container.Fill(_signalBus);
}

void _LineSpawner::Initialize() {
    _signalBus->Subscribe<LineDisbaleSignal>([] {});
}

}  // namespace inkpaw
