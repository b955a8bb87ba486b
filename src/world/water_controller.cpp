#include "world/water_controller.hpp"

#include <algorithm>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "core/tags.hpp"
#include "drawing/line_collider.hpp"
#include "drawing/line_facade.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/scene.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/tweens.hpp"
#include "ui/sound_player.hpp"
#include "world/cat/cat.hpp"
#include "world/create_map.hpp"
#include "world/level_objects.hpp"
#include "world/placement.hpp"

namespace inkpaw {
namespace {

constexpr float kSplashVolume = 1.5f;
/// How long a closed line sinks before the water answers.
constexpr float kSinkSeconds = 0.5f;
constexpr float kRisePerMass = 0.5f;
constexpr Vector2 kOutOfTheWay{1000.0f, 1000.0f};

}  // namespace

_WaterController& _WaterController::Build(GameObject& object) {
    BuildWater(object);
    return object.Add<_WaterController>();
}

void _WaterController::Inject(Container& container) {
    container.Fill(_gameController, _cat, _soundPlayer, _attempt, _scheduler, _tweens);
}

void _WaterController::OnCreate() {
    _myTrf = &transform();
    _box = &gameObject().Get<BoxCollider>();
    gameObject().SetActive(false);
}

void _WaterController::OnEnable() {
    _dataWater = Required(_gameController->createMap().dataMap().dataWater, "dataWater");
    _levelFinish = _dataWater.posPointLevelFinish;
    _risingToY = _myTrf->position().y;
    _fullY = _risingToY + _levelFinish;
}

void _WaterController::OnDisable() {
    _tweens->Kill(_myTrf);
}

void _WaterController::OnTriggerEnter(Collider& other) {
    GameObject& line = other.gameObject();
    if (!IsFallenIn(line)) return;
    _soundPlayer->PlaySound(_TypeSounds::IntoWater, kSplashVolume);
    if (line.Get<_LineCollider>().typeColliderLine() == _TypeColliderLine::OnlyPolygonCollider) {
        Start(WaitSetSleepLine(line));
    } else {
        Start(WaitConfigWater(line.Get<Rigidbody>().mass(), _myTrf->position().y));
    }
}

bool _WaterController::IsFallenIn(const GameObject& object) const {
    if (!HasTag(object, _TagInGame::Line)) return false;
    switch (_gameController->stateDrawLine) {
        case _StateDrawLine::DropLineSpecial:
        case _StateDrawLine::LineHint: return true;
        case _StateDrawLine::EndDraw: {
            const auto* facade = object.Find<_LineFacade>();
            // Balls and hint lines have no check to complete; they count once they are solid.
            return !facade || facade->isDrawComplete || facade->isSolid();
        }
        default: return false;
    }
}

void _WaterController::Start(Routine routine) {
    _scheduler->Run(std::move(routine), _attempt->scope(), kSharedRoutineTag);
}

Routine _WaterController::WaitSetSleepLine(GameObject& /*line*/) {
    const float y = _myTrf->position().y;
    co_await Seconds{kSinkSeconds};
    Start(WaitConfigWater(MassOfEmptyBody(), y));
}

// Every closed line counts as a body without colliders, whatever its size.
float _WaterController::MassOfEmptyBody() {
    GameObject& probe = scene().Instantiate([](GameObject& object) {
        object.transform().SetPosition(kOutOfTheWay);
        object.Add<Rigidbody>();
    });
    scene().Destroy(probe);
    return probe.Get<Rigidbody>().mass();
}

Routine _WaterController::WaitConfigWater(float mass, float y) {
    float rise = std::min(mass * kRisePerMass, _levelFinish);
    // Water that would stop short of its line by less than the mark shows is at the line for the player, so it fills.
    if (_levelFinish - rise < kBathMarkHalfHeight) rise = _levelFinish;
    // A rise still under way is built upon, so that the water shows every line that it has counted.
    _risingToY = std::min(std::max(y, _risingToY) + rise, _fullY);
    _tweens->MoveY(*_myTrf, _risingToY, _duration).During(_attempt->scope());
    co_await NextFrame{};
    CheckLevelWater(rise);
}

void _WaterController::CheckLevelWater(float rise) {
    _levelFinish = std::max(_levelFinish - rise, 0.0f);
    // On a dog's level the cat is off, and still of the kind that it last played.
    const bool isCatWaiting =
        _cat->isLive() && _cat->typeCat() == _TypeCat::WashingBody && _cat->stateCat() == _StateCat::Idle;
    if (isCatWaiting && _levelFinish <= 0.0f) _cat->ChangeStateCat(_StateCat::GoToPool);
}

}  // namespace inkpaw
