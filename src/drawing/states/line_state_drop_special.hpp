/*
 * Declares the state that follows a held ball's release. Inject has to run before Enter, which
 * starts the timed float, while trigger contacts arrive separately and do not depend on that
 * timer.
 */
#pragma once

#include "drawing/states/line_state_class.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Config;
class Container;
class Scheduler;
class _Cat;
class _CreateLineHint;
class _GameController;
class _GameEvent;
class _LineFacade;
class _LineManager;
class _LineRigidbody2D;
class _LineView;
class _MainCharacterController;

/// A ball that has been let go: it floats for a moment, then falls.
class _LineStateDropSpecial final : public _LineStateClass {
public:
    struct Settings {
        /// Seconds without gravity.
        float durationDisableTrigger = 0.0f;

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Enter() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Sets the gravity scale to 0, waits for `durationDisableTrigger` and sets it to 1, whatever
    // it was before. It runs in the line's scope.
    Routine WaitDisableTriggerEnter();

    // These pointers are null until Inject fills them, and this class frees none of them.
    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _LineRigidbody2D* _lineRigidbody = nullptr;
    _Cat* _cat = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _GameController* _gameController = nullptr;
    const Settings* _settings = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
