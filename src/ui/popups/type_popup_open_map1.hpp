#pragma once

#include "platform/timing/routine.hpp"
#include "ui/popup_scaler.hpp"

namespace inkpaw {

class FrameStreams;
class Scheduler;
class _GameController;
class _OpenMap1Facade;

/// A full-screen scene in which someone knocks at a door until the player taps; then the door opens and drawing is
/// allowed. Unlike other popups it neither zooms nor takes itself off the stack.
class _TypePopupOpenMap1 : public _PopupScaler {
public:
    using _PopupScaler::_PopupScaler;
    static _TypePopupOpenMap1& Build(GameObject& object);

    void SetDisable() override;

private:
    void Inject(Container& container) override;
    void OnCreate() override;
    void OnEnable() override;

    Routine WaitKnock();

    _OpenMap1Facade* _openMap1Facade = nullptr;
    /// The player has tapped; never cleared.
    bool _isOpenDoor = false;
    Lifetime _disposable;
    Lifetime _knocking;

    _GameController* _gameController = nullptr;
    FrameStreams* _streams = nullptr;
    Scheduler* _scheduler = nullptr;
};

}  // namespace inkpaw
