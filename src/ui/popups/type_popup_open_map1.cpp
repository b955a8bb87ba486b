/*
 * Plays a looping knock at a door until the player taps, then opens the door and allows drawing.
 * Two things run side by side from OnEnable: the WaitKnock routine, which steps the facade through
 * the scene, and a per-frame watch for the tap. They share _isOpenDoor, which the watch sets and
 * the routine tests between rounds.
 */
#include "ui/popups/type_popup_open_map1.hpp"

#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "platform/inject/container.hpp"
#include "platform/input.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/scheduler.hpp"
#include "ui/popups/open_map1_facade.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

/// Seconds.
constexpr float kFirstKnock = 0.2f;
constexpr float kBetweenKnocks = 0.2f;
constexpr float kSecondKnock = 0.4f;
constexpr float kCall = 1.5f;
constexpr float kBeforeOpening = 0.2f;

}  // namespace

_TypePopupOpenMap1& _TypePopupOpenMap1::Build(GameObject& object) {
    const PopupFrame frame = kit::AddPopupFrame(object, _TypePopup::UI_OpenSceneMap1);
    frame.panel.color = palette::kCream;
    // Attached to the same object because OnCreate looks it up there.
    _OpenMap1Facade::Build(object, frame.content);
    return object.Add<_TypePopupOpenMap1>(frame);
}

void _TypePopupOpenMap1::Inject(Container& container) {
    _PopupScaler::Inject(container);
    container.Fill(_gameController, _streams, _scheduler);
}

void _TypePopupOpenMap1::OnCreate() {
    _openMap1Facade = &gameObject().Get<_OpenMap1Facade>();
}

void _TypePopupOpenMap1::OnEnable() {
    // The back key hides the scene without stopping it, so an earlier showing may still be knocking.
    _knocking.End();
    _scheduler->Run(WaitKnock(), _knocking);
    _streams->EveryFrame(_disposable, [this] {
        if (!_input->pointerWentDown()) return;
        _isOpenDoor = true;
        // One tap is enough, so the watch ends itself.
        _disposable.End();
    });
}

Routine _TypePopupOpenMap1::WaitKnock() {
    _OpenMap1Facade& facade = *_openMap1Facade;
    facade.InitGameobject();
    // Tested once a round, and a round lasts 0.2 + 0.2 + 0.4 + 1.5 = 2.3 seconds. A tap after 0.5
    // seconds is therefore answered 1.8 seconds later, plus the short pause below. Once the flag
    // is set, a later showing skips the knocking.
    while (!_isOpenDoor) {
        facade.Step_1();
        co_await Seconds{kFirstKnock};
        facade.Step_2();
        co_await Seconds{kBetweenKnocks};
        facade.Step_3();
        co_await Seconds{kSecondKnock};
        facade.Step_4();
        co_await Seconds{kCall};
    }
    co_await NextFrame{};
    co_await Seconds{kBeforeOpening};
    facade.RotateDoor([this] { SetDisable(); });
    facade.InActiveAllGameobject();
    facade.KillTweenTextOpenDoor();
    // Set without waiting for the door's callback, which hides the scene.
    _gameController->statePlayGame = _StatePlayGame::EnableDraw;
}

void _TypePopupOpenMap1::SetDisable() {
    gameObject().SetActive(false);
}

}  // namespace inkpaw
