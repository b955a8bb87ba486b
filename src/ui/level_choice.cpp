/*
 * Switches levels in a fixed order, from ending the attempt to clearing the hint click.
 */
#include "ui/level_choice.hpp"

#include "core/attempt.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "services/event_firebase.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/ui_in_game.hpp"

namespace inkpaw {

void _LevelChoice::Inject(Container& container) {
    container.Fill(_attempt, _dataPureGame, _eventFirebase, _playSoundClick, _popupController, _uiInGame, _uiLoadScene);
}

void _LevelChoice::Choose(int level) {
    _attempt->End();
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
    _popupController->DoDisableAllPopup();
    _popupController->DoSetBodyTypeLine(true);
    // RunActionSelectLevel takes no level, so the number is stored before it is called. The
    // attempt has already ended by then, while the old number was still current.
    _dataPureGame->SetNumMapCurrent(level);
    _uiLoadScene->RunActionSelectLevel();
    _eventFirebase->LogEventStartMap(level);
    _uiInGame->isClickHint = false;
}

}  // namespace inkpaw
