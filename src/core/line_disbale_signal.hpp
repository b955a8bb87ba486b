#pragma once

namespace inkpaw {

/// Declared on the signal bus for whoever wants to announce that a line has left play.
struct LineDisbaleSignal {};

}  // namespace inkpaw
