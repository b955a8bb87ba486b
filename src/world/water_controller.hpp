#pragma once

#include "data/data_map.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Scheduler;
class Tweens;
class _Attempt;
class _Cat;
class _GameController;
class _IPlaySoundClickable;

/// Water that rises with every line that falls in. Once it is full, a washing cat goes to its bath.
class _WaterController : public Component, public ContactListener {
public:
    static _WaterController& Build(GameObject& object);

    /// How much the water may still rise, in world units.
    float levelFinish() const { return _levelFinish; }

    void OnTriggerEnter(Collider& other) override;

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsFallenIn(const GameObject& object) const;
    void Start(Routine routine);
    Routine WaitSetSleepLine(GameObject& line);
    Routine WaitConfigWater(float mass, float y);
    void CheckLevelWater(float rise);
    float MassOfEmptyBody();

    float _levelFinish = 0.0f;
    /// Seconds that one rise takes.
    float _duration = 0.86f;
    /// World y: where the rises so far will leave the water, and where it stands when it is full.
    float _risingToY = 0.0f;
    float _fullY = 0.0f;
    Transform* _myTrf = nullptr;
    BoxCollider* _box = nullptr;
    _DataWater _dataWater;

    _GameController* _gameController = nullptr;
    _Cat* _cat = nullptr;
    _IPlaySoundClickable* _soundPlayer = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
