#pragma once

#include "core/play_state.hpp"
#include "platform/base/event.hpp"
#include "platform/timing/routine.hpp"
#include "platform/timing/tweens.hpp"
#include "ui/base_popup.hpp"

namespace inkpaw {

class Faults;
class Scheduler;
class _DataPureGame;
class _GameController;
class _IPlaySoundClickable;
class _UI_InGame;
class _UiMenu;

/// The curtain: slides a panel over the screen, has the caller's work done behind it, and slides it away.
/// While it runs it swallows every touch. Its slides run in real time, its waits in game time.
class _UiLoadScene : public _PopupUI {
public:
    static _UiLoadScene& Build(GameObject& object);

    /// From a call until the panel has left and the last action has run.
    bool isRunning() const { return _numSequences > 0; }

    /// Switches between the menu and play.
    void DoLoadScene(_TypeScene type);
    /// Shows the play screen. The first action runs behind the panel, the second once it has left; either may be empty.
    void DoLoadPanelLevel(Action doSomething, Action doSomething2);
    /// A quick cover. The first action runs as soon as the screen is covered, the second once the panel has left.
    void DoLoadOutPanel(Action doSomething, Action doSomething2);
    /// Leaves the level being played, if any, and opens the current one.
    void RunActionSelectLevel();
    void DoLSelectLevel(int numMap);

    void SetUiWhenLoadScene(_TypeScene type);
    Tween DoMoveRightPanel();
    void GetPosPanel();

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    Routine WaitSetPosPanel();
    Routine WaitLoadScene(_TypeScene type);
    Routine WaitDoSomething(Action doSomething, Action doSomething2);
    Routine WaitDoLoadOutPanel(Action doSomething, Action doSomething2);

    Tween BeginSequence();
    void EndSequence(const Action& lastAction);
    Tween Slide(float x);
    void Perform(const Action& action);
    void SetVisible(bool isVisible);

    /// Screen pixels.
    Vector2 _posPanle{};
    float _xCenter = 0.0f;
    float _xRight = 0.0f;
    /// Seconds.
    float _duration = 0.6f;
    int _numSequences = 0;
    GameObject* _panel = nullptr;
    GameObject* _touchShield = nullptr;

    _DataPureGame* _dataPureGame = nullptr;
    _IPlaySoundClickable* _playSoundClick = nullptr;
    _UiMenu* _uiMenu = nullptr;
    _UI_InGame* _uiInGame = nullptr;
    _GameController* _gameController = nullptr;
    Faults* _faults = nullptr;
    Scheduler* _scheduler = nullptr;
    Tweens* _tweens = nullptr;
};

}  // namespace inkpaw
