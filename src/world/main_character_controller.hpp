#pragma once

#include "data/data_map.hpp"
#include "platform/scene/component.hpp"
#include "world/main_character.hpp"

namespace inkpaw {

class _Attempt;
class _CreateMap;
class _Donut;
class _GameController;
class _GameEvent;

/// Switches each level's main character on, and passes settled lines and the win to the level's kind.
class _MainCharacterController : public Component {
public:
    /// "MainCharacter", with the three characters as its children, switched off. Each carries its installer.
    static _MainCharacterController& Build(GameObject& object);

    _MainCharacterController(GameObject& cat, GameObject& bullDog, GameObject& thirstyDog)
        : _cat(cat), _bullDog(bullDog), _thirstyDog(thirstyDog) {}

    /// While it is set, settled lines are not passed on.
    bool isDoActionEndDrawLineFirstTime = false;

    _TypeMainCharacter typeMainCharacter() const { return _typeMainCharacter; }

    void SetActiveMainCharacter(const _DataMap& data);
    void SetActiveCharacter(_TypeMainCharacter type, const _DataMap& data);
    void HideCharacters();

    /// Called for every line that settles.
    void DoActionEndDrawLineFirstTime();
    /// Counts once in an attempt, and not after the attempt has ended.
    void DoActionWinGame();

private:
    void Inject(Container& container) override;
    GameObject& CharacterOf(_TypeMainCharacter type) const;
    /// Both are null for a level that has no such action.
    _IActionEndDrawLineFirstTimeable* EndDrawLineAction();
    _IWinable* WinAction() const;
    /// Null while no donut is in play.
    _Donut* DonutInPlay();

    _TypeMainCharacter _typeMainCharacter = _TypeMainCharacter::Cat;
    bool _isWon = false;
    GameObject& _cat;
    GameObject& _bullDog;
    GameObject& _thirstyDog;

    _CreateMap* _createMap = nullptr;
    _GameController* _gameController = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _Attempt* _attempt = nullptr;
    _IActionEndDrawLineFirstTimeable* _actionEndDrawLineBullDogIdle = nullptr;
    _IActionEndDrawLineFirstTimeable* _actionEndDrawLineCatMap1 = nullptr;
    _Donut* _actionEndDrawLineDonut = nullptr;
    _IWinable* _winCreateMap = nullptr;
    _IWinable* _winGotoWashing = nullptr;
    _IWinable* _winIdeDuck = nullptr;
    _IWinable* _winWaitDonut = nullptr;
};

}  // namespace inkpaw
