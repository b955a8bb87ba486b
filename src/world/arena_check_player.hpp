#pragma once

#include "core/action_replay.hpp"
#include "core/updateable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class FrameStreams;
class Scheduler;
class Tweens;
class _Attempt;
class _Cat;
class _CatSkeletonAnim;
class _EventFunctionGameController;
class _MainCharacterController;
class _UI_InGame;

/// The goal zone. A duck must stay in it for a countdown; a donut need only touch it.
class _ArenaCheckPlayer : public Component, public ContactListener, public _IUpdateable, public _IDoActionReplayable {
public:
    static _ArenaCheckPlayer& Build(GameObject& object);

    /// Makes the zone ready for a new attempt.
    void InitWater();
    void DoReplay() override { InitWater(); }
    void OnUpdate(float deltaTime) override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsCounted(const Collider& other) const;
    void StartCountDown();
    void ResetCountDown();
    void UpdateTextCountDown(GameObject& duck);
    void MoveDuckToPosCatsLeg(GameObject& duck);
    Routine WaitMoveDuck(GameObject& duck);

    /// Seconds.
    float _timeOutCheckDuck = 3.0f;
    float _timeCheckDuck = _timeOutCheckDuck;
    float _durationMoveDuckToPosCat = 0.3f;
    bool _isDuck = false;
    /// The attempt in which the duck arrived.
    Scope _countedAttempt;
    /// The label's tickers.
    Lifetime _disposable;
    Lifetime _duckMove;

    _Cat* _cat = nullptr;
    _EventFunctionGameController* _eventFunctionGame = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _CatSkeletonAnim* _catSkeletonAnim = nullptr;
    _ActionReplay* _actionReplay = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    FrameStreams* _streams = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
