/*
 * Builds two switches for one sound setting, which lives in the game's data and not in the
 * buttons. AddTo makes the button, hangs the component on it and wires the click; a click then
 * flips the stored setting, notifies the music player and picks pictures by using the setting as
 * an index. The pause switch redraws whenever it is enabled, while the settings switch draws when
 * InitSpriteButton is called.
 */
#include "ui/sound_buttons.hpp"

#include "data/data_game.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"
#include "platform/widgets/button.hpp"
#include "ui/music_player.hpp"
#include "ui/widget_kit.hpp"

namespace inkpaw {
namespace {

SoundSprites Icons(Assets& assets) {
    // Off comes first, since callers index the pair with a bool: false is 0 and true is 1.
    return {&assets.GetPicture("ui/icon_sound_off"), &assets.GetPicture("ui/icon_sound_on")};
}

Image& IconOf(const GameObject& button) {
    return button.FindChild("Icon")->Get<Image>();
}

}  // namespace

_ButtonSoundPause& _ButtonSoundPause::AddTo(GameObject& parent, const Placement& placement) {
    GameObject& button =
        kit::AddButton(parent, "sound", {kit::Tint::Teal, "ui/icon_sound_on"}, placement, {}).gameObject();
    auto& sound = button.Add<_ButtonSoundPause>();
    sound._sprites = Icons(parent.assets());
    sound._imageBtnSound = &IconOf(button);
    button.Get<Button>().onClick = [&sound] { sound.OnClickSound(); };
    return sound;
}

void _ButtonSoundPause::Inject(Container& container) {
    container.Fill(_dataGame, _musicPlayer);
}

void _ButtonSoundPause::OnEnable() {
    SetSpriteButton(_dataGame->isSound());
}

void _ButtonSoundPause::OnClickSound() {
    _dataGame->SetIsSound(!_dataGame->isSound());
    SetSpriteButton(_dataGame->isSound());
    _musicPlayer->SetActiveMusic();
}

void _ButtonSoundPause::SetSpriteButton(bool isSound) {
    _imageBtnSound->sprite = _sprites[isSound];
}

_ButtonSoundSettings& _ButtonSoundSettings::AddTo(GameObject& parent, const Placement& placement) {
    Assets& assets = parent.assets();
    Image& plate = kit::AddButton(parent, "sound", {kit::Tint::Leaf, "ui/icon_sound_on", "SOUND"}, placement, {});
    GameObject& button = plate.gameObject();
    auto& sound = button.Add<_ButtonSoundSettings>();
    sound._imageButtonSound = &plate;
    sound._iconsound = &IconOf(button);
    // AddButton has just given the plate its Leaf picture, so that one serves as the sound-on face
    // and has to be read before any swap.
    sound._spritesButtonSound = {&kit::ButtonPicture(assets, kit::Tint::Grey), plate.sprite};
    sound._spritesIconSound = Icons(assets);
    button.Get<Button>().onClick = [&sound] { sound.InitSpriteButton(true); };
    return sound;
}

void _ButtonSoundSettings::Inject(Container& container) {
    container.Fill(_dataGame, _musicPlayer);
}

void _ButtonSoundSettings::InitSpriteButton(bool isClick) {
    if (isClick) {
        _dataGame->SetIsSound(!_dataGame->isSound());
        _musicPlayer->SetActiveMusic();
    }
    // Read after the flip, so that a click from on to off picks index 0 in both pairs.
    const bool isSound = _dataGame->isSound();
    _imageButtonSound->sprite = _spritesButtonSound[isSound];
    _iconsound->sprite = _spritesIconSound[isSound];
}

}  // namespace inkpaw
