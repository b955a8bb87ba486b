#pragma once

#include <string>

#include "drawing/states/line_state_class.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Config;
class Container;
class Input;
class Scheduler;
class _CreateLineHint;
class _GameController;
class _LineFacade;
class _LineManager;
class _LineRendererLine;
class _LineView;
class _TraceLine;

/// Follows the finger with a polyline that stops at obstacles, and decides what the stroke becomes.
class _LineStateDrawing final : public _LineStateClass {
public:
    struct Settings {
        /// How far the finger must move for a new point, in world units.
        float distanceDrawPoint = 0.0f;
        /// A finger that is this near to its first touch after this many seconds makes a ball.
        float distanceCheckDrawSpecial = 0.0f;
        float durationWaitCheckDrawSpecial = 0.0f;
        std::string routineTag;

        static Settings Read(const Config& config);
    };

    void Inject(Container& container);
    void Enter() override;
    void Tick() override;

private:
    Routine WaitCheckVariableStateDrawSpecial();
    void FollowFinger();
    void LayElement();
    void Release();
    void AnswerHint();

    _LineFacade* _lineFacade = nullptr;
    _LineManager* _lineManager = nullptr;
    _LineView* _lineView = nullptr;
    const Settings* _settings = nullptr;
    _GameController* _gameController = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _TraceLine* _traceLine = nullptr;
    Input* _input = nullptr;
    Scheduler* _scheduler = nullptr;

    int _numCountPositionLine = 0;
    float _squareDistanceDrawPoint = 0.0f;
    float _squareDistanceCheckDrawSpecial = 0.0f;
    /// The finger was up already when the state was entered.
    bool _wasReleasedEarly = false;
};

}  // namespace inkpaw
