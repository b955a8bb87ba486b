/*
 * Shows one of three characters and routes two events, a settled line and the win, to whatever
 * handles them for the level's kind. SetActiveMainCharacter opens a level by clearing the won flag
 * and setting up its character. Both handlers are then picked from the current map's data at each
 * event, so nothing has to be bound anew per level.
 */
#include "world/main_character_controller.hpp"

#include <stdexcept>
#include <utility>

#include "core/attempt.hpp"
#include "core/game_controller.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/game_object.hpp"
#include "world/bull_dog/bull_dog.hpp"
#include "world/cat/cat.hpp"
#include "world/create_map.hpp"
#include "world/donut.hpp"
#include "world/game_event.hpp"
#include "world/placement.hpp"
#include "world/thirsty_dog/thirsty_dog.hpp"

namespace inkpaw {
namespace {

GameObject& AddCharacter(GameObject& parent, const Template& build) {
    GameObject& character = parent.AddChild({});
    build(character);
    character.SetActive(false);
    return character;
}

// Both callers first make sure that the level's character is the cat, so the record is demanded
// only on cat levels.
_TypeCat KindOfCat(const _DataMap& data) {
    return Required(data.dataCatOnMap, "dataCatOnMap").typeCat;
}

}  // namespace

_MainCharacterController& _MainCharacterController::Build(GameObject& object) {
    object.name = "MainCharacter";
    GameObject& cat = AddCharacter(object, _Cat::Build);
    GameObject& bullDog = AddCharacter(object, _BullDog::Build);
    GameObject& thirstyDog = AddCharacter(object, _ThirstyDog::Build);
    return object.Add<_MainCharacterController>(cat, bullDog, thirstyDog);
}

void _MainCharacterController::Inject(Container& container) {
    using EndOfLine = _IActionEndDrawLineFirstTimeable;
    // The donut's action is not resolved here with the others, but fetched from the map by
    // DonutInPlay when it is needed.
    container.Fill(_createMap, _gameController, _gameEvent, _attempt);
    _actionEndDrawLineBullDogIdle = &container.Resolve<EndOfLine>(_IdBindActionEndDrawLineFirstTime::BullDogIdle);
    _actionEndDrawLineCatMap1 = &container.Resolve<EndOfLine>(_IdBindActionEndDrawLineFirstTime::StateCatMap1);
    _winCreateMap = &container.Resolve<_IWinable>(_IdBindWin::CreateMap);
    _winGotoWashing = &container.Resolve<_IWinable>(_IdBindWin::CatWashing);
    _winIdeDuck = &container.Resolve<_IWinable>(_IdBindWin::CatIdleDuck);
    _winWaitDonut = &container.Resolve<_IWinable>(_IdBindWin::CatWaitDonut);
}

void _MainCharacterController::SetActiveMainCharacter(const _DataMap& data) {
    _typeMainCharacter = data.typeMainCharacter;
    _isWon = false;
    SetActiveCharacter(_typeMainCharacter, data);
}

// Changes the character without touching _isWon or _typeMainCharacter, so a swap within a level
// does not let it be won twice.
void _MainCharacterController::SetActiveCharacter(_TypeMainCharacter type, const _DataMap& data) {
    GameObject& chosen = CharacterOf(type);
    // Comes before the setup, so that the chosen character is already active when it enters its
    // first state.
    for (GameObject* character : {&_cat, &_bullDog, &_thirstyDog}) character->SetActive(character == &chosen);
    chosen.Get<_ISetupable>().SetupMainCharacter(data);
    _createMap->CreateCatScare(type != _TypeMainCharacter::Cat);
}

void _MainCharacterController::HideCharacters() {
    for (GameObject* character : {&_cat, &_bullDog, &_thirstyDog}) character->SetActive(false);
}

GameObject& _MainCharacterController::CharacterOf(_TypeMainCharacter type) const {
    switch (type) {
        case _TypeMainCharacter::Cat: return _cat;
        case _TypeMainCharacter::BullDog: return _bullDog;
        case _TypeMainCharacter::ThirstyDog: return _thirstyDog;
    }
    throw std::runtime_error("index incorrect");
}

void _MainCharacterController::DoActionEndDrawLineFirstTime() {
    if (isDoActionEndDrawLineFirstTime) return;
    if (auto* action = EndDrawLineAction()) action->DoActionWhenEndDrawLineFirstTime();
}

_IActionEndDrawLineFirstTimeable* _MainCharacterController::EndDrawLineAction() {
    const _DataMap& data = _createMap->dataMap();
    // Asks the map and not the character on show, so a swap through SetActiveCharacter does not
    // change the level's action.
    if (data.typeMainCharacter == _TypeMainCharacter::BullDog) return _actionEndDrawLineBullDogIdle;
    if (data.typeMainCharacter != _TypeMainCharacter::Cat) return nullptr;
    switch (KindOfCat(data)) {
        case _TypeCat::OpenGift: return _actionEndDrawLineCatMap1;
        case _TypeCat::EatSomething: return DonutInPlay();
        default: return nullptr;
    }
}

_Donut* _MainCharacterController::DonutInPlay() {
    // A null is asked for again at the next call, while a donut once found is kept. Whether it is
    // live is checked at each call.
    if (!_actionEndDrawLineDonut) _actionEndDrawLineDonut = _createMap->donut();
    return _actionEndDrawLineDonut && _actionEndDrawLineDonut->isLive() ? _actionEndDrawLineDonut : nullptr;
}

void _MainCharacterController::DoActionWinGame() {
    // Stands before the flag is set, so a call that is turned away here does not use up the win.
    if (_gameController->statePlayGame == _StatePlayGame::Replay || !_attempt->isRunning()) return;
    // Sets the flag and returns its old value: the first call gets false and goes on, the second
    // gets true and stops. As it is set before DoWin, a win reported again from in there is
    // ignored.
    if (std::exchange(_isWon, true)) return;
    if (_IWinable* action = WinAction()) action->DoWin();
    _gameEvent->RunActionWinGame();
}

// Null only skips the level's own action, as on the dogs' levels; the win sequence runs all the
// same.
_IWinable* _MainCharacterController::WinAction() const {
    const _DataMap& data = _createMap->dataMap();
    if (data.typeMainCharacter != _TypeMainCharacter::Cat) return nullptr;
    switch (KindOfCat(data)) {
        case _TypeCat::OpenGift: return _winCreateMap;
        case _TypeCat::WashingBody: return _winGotoWashing;
        case _TypeCat::RubbleDuck: return _winIdeDuck;
        case _TypeCat::EatSomething: return _winWaitDonut;
        default: return nullptr;
    }
}

}  // namespace inkpaw
