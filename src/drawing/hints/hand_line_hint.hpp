#pragma once

#include <string_view>
#include <vector>

#include "data/data_line_hint.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Scheduler;
class Time;
class Tweens;
class _Attempt;
class _GameController;

/// The tutorial hand: it traces a hint's outline, or rests on the spot where the ball is to be held.
class _HandLineHint : public Component {
public:
    static _HandLineHint& Build(GameObject& object);

    /// Points are in the world. A Normal hint needs at least one.
    void DoMoveHandFollowArrayPoins(std::vector<Vector2> arr, _TypeLineHint typeLineHint, Vector2 posHintCircle);
    void Hide();

private:
    static constexpr std::string_view kRoutineTag = "hand";

    void Inject(Container& container) override;
    void OnCreate() override;
    Routine WaitDoMoveHand(std::vector<Vector2> arr, _TypeLineHint typeLineHint, Vector2 posHintCircle);
    void RestOn(Vector2 spot);

    Transform* _mytrf = nullptr;
    /// Seconds for once round the outline.
    float _duration = 3.0f;
    GameObject* _textHold = nullptr;
    Template _textHoldTemplate;

    _GameController* _gameController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    Time* _time = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
