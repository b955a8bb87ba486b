#pragma once

#include "core/play_state.hpp"
#include "platform/base/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/routine.hpp"

namespace inkpaw {

class Label;
class Scheduler;
class _Attempt;
class _CameraController;
class _Cat;
class _CatSkin;
class _CreateLineHint;
class _CreateMap;
class _DataGame;
class _DataPureGame;
class _GameEvent;
class _LineView;
class _MainCharacterController;
class _MusicPlayer;
class _MyObjectPool;
class _PopupController;
class _SkinCatUsing;
class _UiLoadScene;

/// The hub of play: holds the play state, and opens, replays and clears levels. Levels count from 0.
/// It begins every attempt; whoever accepts the player's wish to leave one ends it (`_Attempt::End`).
class _GameController : public Component {
public:
    explicit _GameController(Label& textLevel) : _textLevel(textLevel) {}

    _StatePlayGame statePlayGame = _StatePlayGame::LoadOpenMap;
    /// The state of whichever line changed state last.
    _StateDrawLine stateDrawLine = _StateDrawLine::BeginDraw;
    /// The next `ChangeSkinCat` dresses the cat.
    bool isChangeSkineCat = false;
    Action changeSkinCatHandler;

    _CreateMap& createMap() const { return *_createMap; }
    _CameraController& cameraController() const { return *_cameraController; }
    _GameEvent& gameEvent() const { return *_gameEvent; }
    _MyObjectPool& myObjectPool() const { return *_myObjectPool; }

    void OpenMapWhenOnclickPlay();
    void LoadLevel(int map);
    void DoNextLevel();
    /// Leaves the play state to the caller.
    void ReplayGame();
    void ResetAllObjectWhenGoBackHome();
    void ChangeSkinCat();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnStart() override;

    Routine WaitLoadMap();
    Routine WaitNextLevel();
    Routine WaitResetAllObjectWhenGoBackHome();
    void ClearLevel();

    Label& _textLevel;
    _CreateMap* _createMap = nullptr;
    _CameraController* _cameraController = nullptr;
    _GameEvent* _gameEvent = nullptr;
    _MyObjectPool* _myObjectPool = nullptr;

    _LineView* _lineView = nullptr;
    _Cat* _cat = nullptr;
    _DataPureGame* _dataPureGame = nullptr;
    _UiLoadScene* _uiLoadScene = nullptr;
    _PopupController* _popupController = nullptr;
    _MusicPlayer* _musicPlayer = nullptr;
    _CatSkin* _catSkin = nullptr;
    _MainCharacterController* _mainCharacterController = nullptr;
    _CreateLineHint* _createLineHint = nullptr;
    _DataGame* _dataGame = nullptr;
    _SkinCatUsing* _skinCatUsing = nullptr;
    _Attempt* _attempt = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
