#pragma once

#include "platform/base/event.hpp"

namespace inkpaw {

class _CreateLineHint;
class _GameController;
class _UiLoadScene;

/// Replays the level behind the curtain. When the curtain has left, calls `onReady` and starts the hint.
void ReplayWithHint(_UiLoadScene& curtain, _GameController& game, _CreateLineHint& hint, Action onReady);

}  // namespace inkpaw
