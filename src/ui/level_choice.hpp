#pragma once

namespace inkpaw {

class Container;
class _Attempt;
class _DataPureGame;
class _EventFirebase;
class _IPlaySoundClickable;
class _PopupController;
class _UI_InGame;
class _UiLoadScene;

/// Takes the player to a level of their choice, from the menu or from play.
class _LevelChoice {
public:
    void Inject(Container& container);

    /// Ends the attempt, closes every popup and opens the level behind the curtain, whether it is locked or not.
    void Choose(int level);

private:
    _Attempt* _attempt = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _EventFirebase* _eventFirebase = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _PopupController* _popupController = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
};

}  // namespace inkpaw
