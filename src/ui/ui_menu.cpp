/*
 * Shows the main menu as two groups, scenery and buttons, that are switched on and off together.
 * Play starts loading the game scene, picks the level and opens it; the other buttons hand over to
 * a popup. isClickButton lets the first tap through and turns the rest away, and showing the menu
 * again clears it. The raycast block works beside it: Open sets it, and the handler that OnStart
 * gives the popup controller lifts it.
 */
#include "ui/ui_menu.hpp"

#include "core/game_controller.hpp"
#include "core/look.hpp"
#include "core/scaler_game_object.hpp"
#include "core/ui_load_scene.hpp"
#include "data/data_game.hpp"
#include "data/data_pure_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/canvas.hpp"
#include "services/ads_manager.hpp"
#include "services/event_firebase.hpp"
#include "ui/music_player.hpp"
#include "ui/popup_controller.hpp"
#include "ui/sound_player.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

/// Canvas units to one of the skeleton's world units.
constexpr float kCatScale = 320.0f;

GameObject& AddScenery(GameObject& canvas) {
    GameObject& scenery = AddWidget(canvas, "Scenery", Placement::Fill());
    kit::AddBackdrop(scenery, "ui/menu_background");
    kit::AddPicture(scenery, "ui/logo", {0, 640});
    kit::AddPicture(scenery, "ui/menu_cushion", {0, -120});
    GameObject& cat = AddWidget(scenery, "Cat", {{0, 84}});
    cat.transform().SetLocalScale(Vector3{kCatScale});
    cat.Add<SkeletonAnimation>(&canvas.assets().GetSkeleton("cat_menu")).SetAnimation("idle");
    return scenery;
}

void AddCaptionedButton(GameObject& parent, const char* name, const kit::ButtonFace& face, float x, Action onClick) {
    // The text is kept out of the button's face because it goes underneath, 122 units below the
    // button's centre.
    kit::AddButton(parent, name, {face.tint, face.icon}, {{x, -600}, kit::kLargeIconButtonSize}, std::move(onClick));
    kit::AddText(parent, std::string{face.text}, kit::Outlined(44), {x, -722}, 220);
}

}  // namespace

_UiMenu& _UiMenu::Build(GameObject& object) {
    object.name = "UiMenu";
    AddCanvas(object, canvas_order::kScreen);
    auto& menu = object.Add<_UiMenu>();
    menu._canvasGroup = &object.Add<CanvasGroup>();
    // BuildButtons also sets _btnTapToPlay, which OnStart needs for the pulse.
    menu._listGameObjectMenuUI = {&AddScenery(object), &menu.BuildButtons(object)};
    return menu;
}

GameObject& _UiMenu::BuildButtons(GameObject& canvas) {
    using kit::Tint;
    GameObject& buttons = AddWidget(canvas, "Buttons", Placement::Fill());
    _btnTapToPlay =
        &kit::AddButton(buttons, "play", {Tint::Leaf, "ui/icon_play", "PLAY"}, {{0, -360}, {480, 190}}, [this] {
             OnClickPlay();
         }).transform();
    AddCaptionedButton(buttons, "levels", {Tint::Teal, "ui/icon_levels", "Levels"}, -354,
                       [this] { OnClickChooseMap(); });
    AddCaptionedButton(buttons, "skins", {Tint::Coral, "ui/icon_skin", "Skins"}, -118, [this] { OnClickSkin(); });
    AddCaptionedButton(buttons, "shop", {Tint::Sun, "ui/icon_shop", "Shop"}, 118, [this] { OnClickShop(); });
    AddCaptionedButton(buttons, "settings", {Tint::Plum, "ui/icon_settings", "Settings"}, 354,
                       [this] { OnClickSettings(); });
    return buttons;
}

void _UiMenu::Inject(Container& container) {
    // The base class has its own pointers to fill; the popup controller used here is not in the
    // list below.
    _PopupUI::Inject(container);
    container.Fill(_uiLoadScene, _scale, _playSoundClick, _dataPureGame, _dataGame, _musicPlayer, _gameController,
                   _adsManager, _eventFirebase);
}

void _UiMenu::OnStart() {
    // A pulse that is still active is kept, so a second one is not started on the same button.
    if (!_scaleTapToPlay.active()) _scaleTapToPlay = _scale->ScaleGameObject(*_btnTapToPlay);
    _musicPlayer->PlayMusic();
    _playSoundClick->PlaySound(_TypeSounds::CatMeow, 1.0f);
    _popupController->SetActiveRaycastUiNonPopup([this] { SetBlockRaycast(true); });
    _scaleTapToPlay.Play();
}

void _UiMenu::OnClickPlay() {
    if (isClickButton) return;
    _adsManager->HideBanner();
    // Set before loading starts, so a second tap cannot load the scene twice.
    isClickButton = true;
    _popupController->SetTypeScene(_TypeScene::GamePlay);
    _uiLoadScene->DoLoadScene(_TypeScene::GamePlay);
    _scale->PauseScaleGameObject(_scaleTapToPlay, *_btnTapToPlay);
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
    // The level has to be chosen before the event and OpenMapWhenOnclickPlay, since the event
    // reads it back as the current map.
    _dataPureGame->SetNumMapCurrent(_dataGame->maxMapPlayer());
    _eventFirebase->LogEventStartMap(_dataPureGame->numMapCurrent());
    _gameController->OpenMapWhenOnclickPlay();
}

void _UiMenu::OnClickSettings() {
    OpenWithClick(_TypePopup::UI_Settings);
}

void _UiMenu::OnClickChooseMap() {
    OpenWithClick(_TypePopup::UI_SelectLevel);
}

void _UiMenu::OnClickSkin() {
    OpenWithClick(_TypePopup::UI_Skin);
}

void _UiMenu::OnClickShop() {
    // The shop opens without the click sound, so it checks the flag itself instead of going
    // through OpenWithClick.
    if (!isClickButton) Open(_TypePopup::UI_Shop);
}

void _UiMenu::OpenWithClick(_TypePopup popup) {
    if (isClickButton) return;
    _playSoundClick->PlaySound(_TypeSounds::ClickButton, 1.0f);
    Open(popup);
}

void _UiMenu::Open(_TypePopup popup) {
    isClickButton = true;
    SetBlockRaycast(false);
    _popupController->SetActivePopup(popup);
}

void _UiMenu::SetBlockRaycast(bool isActive) {
    // An inactive menu object keeps its raycast setting; a call made then is dropped, not
    // remembered.
    if (gameObject().activeInHierarchy()) _canvasGroup->blocksRaycasts = isActive;
}

void _UiMenu::SetActiveListGameObjectMenuUI(bool isActive) {
    for (GameObject* object : _listGameObjectMenuUI) object->SetActive(isActive);
    if (!isActive) {
        _adsManager->HideBanner();
        return;
    }
    // OnClickPlay paused the pulse and hid the banner, so both are brought back, and the buttons
    // take taps again.
    _scaleTapToPlay.Play();
    _adsManager->ShowBanner();
    isClickButton = false;
}

}  // namespace inkpaw
