/*
 * Drives the change of levels: opening, advancing, replaying and clearing. The public calls start
 * routines that wait, so that the screen can change first, and then meet in `LoadLevel` or
 * `ClearLevel`. `_Attempt` separates one try from the next, while the current level number lives
 * in `_dataPureGame`. Skins are applied lazily through `isChangeSkineCat`, which stays set until a
 * cat that wears skins is in play.
 */
#include "core/game_controller.hpp"

#include <algorithm>
#include <string>

#include "core/attempt.hpp"
#include "core/camera_controller.hpp"
#include "core/convert_byte_to_enum.hpp"
#include "core/my_object_pool.hpp"
#include "core/singleton.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "drawing/hints/create_line_hint.hpp"
#include "drawing/line_view.hpp"
#include "platform/inject/container.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/widgets/graphic.hpp"
#include "ui/music_player.hpp"
#include "world/cat/cat.hpp"
#include "world/cat/cat_skin.hpp"
#include "world/cat/skin_cat_using.hpp"
#include "world/create_map.hpp"
#include "world/game_event.hpp"
#include "world/main_character_controller.hpp"

namespace inkpaw {
namespace {

/// Lets the curtain cover the screen, and the old level go, before the new one is built.
constexpr float kLoadDelay = 0.5f;
constexpr int kLevelsPerMusicClip = 3;

bool WearsSkins(_TypeCat kind) {
    using enum _TypeCat;
    return kind == WashingBody || kind == RubbleDuck || kind == EatSomething || kind == Cat_Crab || kind == Rain;
}

}  // namespace

void _GameController::Inject(Container& container) {
    container.Fill(_lineView, _cat, _dataPureGame, _uiLoadScene, _popupController, _musicPlayer, _catSkin,
                   _mainCharacterController, _createLineHint, _dataGame, _skinCatUsing, _attempt, _scheduler);
}

void _GameController::OnCreate() {
    _createMap = &gameObject().Get<_CreateMap>();
    _cameraController = &_Singleton<_CameraController>::Instance(scene());
    _gameEvent = &gameObject().Get<_GameEvent>();
    _myObjectPool = &_Singleton<_MyObjectPool>::Instance(scene());
    // Dresses the cat at once if its kind wears skins. If not, the flag stays set and a later
    // `LoadLevel` does it.
    changeSkinCatHandler = [this] {
        isChangeSkineCat = true;
        ChangeSkinCat();
    };
}

void _GameController::OnStart() {
    statePlayGame = _StatePlayGame::EnableDraw;
    isChangeSkineCat = true;
}

void _GameController::OpenMapWhenOnclickPlay() {
    _scheduler->Run(WaitLoadMap());
}

Routine _GameController::WaitLoadMap() {
    statePlayGame = _StatePlayGame::EnableDraw;
    co_await Seconds{kLoadDelay};
    LoadLevel(_dataPureGame->numMapCurrent());
}

void _GameController::LoadLevel(int map) {
    // Begins first, because work started in the attempt's scope does not run while no attempt is
    // under way.
    _attempt->Begin();
    if (HasFreeHint(map)) _createLineHint->CreateALineHint();
    _createMap->GetDataMap(map);
    _createMap->CreateMap();
    // Comes after the map is created, because it depends on the kind of cat in play.
    ChangeSkinCat();
    _textLevel.text = std::to_string(_dataPureGame->numMapCurrent() + 1);
    _lineView->WaitPlayerStartDraw();
}

void _GameController::DoNextLevel() {
    // Tests the number of the level being left, counted from 0: leaving 0, 3 or 6 calls
    // `PlayMusic`.
    if (_dataPureGame->numMapCurrent() % kLevelsPerMusicClip == 0) _musicPlayer->PlayMusic();
    _scheduler->Run(WaitNextLevel());
}

// Started without the attempt's scope, since `ClearLevel` ends the attempt while this routine
// still has the next level to load.
Routine _GameController::WaitNextLevel() {
    ClearLevel();
    co_await Seconds{kLoadDelay};
    // Stored before `LoadLevel`, which reads it for the label. The cap keeps the player on the
    // last level: with a maximum of 99, 99 leads to 99 again.
    _dataPureGame->SetNumMapCurrent(std::min(_dataPureGame->numMapCurrent() + 1, _dataGame->maxMapPlayer()));
    LoadLevel(_dataPureGame->numMapCurrent());
    statePlayGame = _StatePlayGame::EnableDraw;
}

void _GameController::ReplayGame() {
    // After a level has failed to load, the builder may still hold the record of the one before.
    if (!_createMap->isBuilt()) return;
    // `Begin` also ends the try under way, so its routines cannot act on the reset level. The map
    // is reactivated from its current record, not loaded again.
    _attempt->Begin();
    _lineView->DisableLine();
    _mainCharacterController->SetActiveMainCharacter(_createMap->dataMap());
    _createMap->SetActiveAgainGameObject();
}

void _GameController::ResetAllObjectWhenGoBackHome() {
    _scheduler->Run(WaitResetAllObjectWhenGoBackHome());
}

Routine _GameController::WaitResetAllObjectWhenGoBackHome() {
    co_await NextFrame{};
    ClearLevel();
}

void _GameController::ClearLevel() {
    // Ends the attempt before the line and objects are disabled, so that its work does not go on
    // with them.
    _attempt->End();
    _lineView->DisableLine();
    _mainCharacterController->isDoActionEndDrawLineFirstTime = false;
    _createMap->DisableAllGameObjectInScene();
}

void _GameController::ChangeSkinCat() {
    // Returns without clearing the flag for a cat that wears no skins, which keeps the change
    // pending.
    if (!isChangeSkineCat || !WearsSkins(_cat->typeCat())) return;
    isChangeSkineCat = false;
    _catSkin->SetSkinHatCat(_ConvertByteToEnum<_SkinHatsCat>{}.ConvertByteToEnum(_skinCatUsing->GetHatSkinCatUsing()));
    _catSkin->SetSkinClothCat(
        _ConvertByteToEnum<_SkinClothesCat>{}.ConvertByteToEnum(_skinCatUsing->GetClothSkinCatUsing()));
}

}  // namespace inkpaw
