#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Image;
class _DataGame;
class _MusicPlayer;
struct Picture;
struct Placement;

/// A picture for sound off, and one for sound on.
using SoundSprites = std::array<const Picture*, 2>;

/// The pause popup's switch for sound and music.
class _ButtonSoundPause : public Component {
public:
    static _ButtonSoundPause& AddTo(GameObject& parent, const Placement& placement);

    void OnClickSound();
    void SetSpriteButton(bool isSound);

private:
    void Inject(Container& container) override;
    void OnEnable() override;

    SoundSprites _sprites{};
    Image* _imageBtnSound = nullptr;
    _DataGame* _dataGame = nullptr;
    _MusicPlayer* _musicPlayer = nullptr;
};

/// The settings popup's switch for sound and music.
class _ButtonSoundSettings : public Component {
public:
    static _ButtonSoundSettings& AddTo(GameObject& parent, const Placement& placement);

    /// Shows the setting; a click flips it first.
    void InitSpriteButton(bool isClick);

private:
    void Inject(Container& container) override;

    Image* _imageButtonSound = nullptr;
    Image* _iconsound = nullptr;
    SoundSprites _spritesButtonSound{};
    SoundSprites _spritesIconSound{};
    _DataGame* _dataGame = nullptr;
    _MusicPlayer* _musicPlayer = nullptr;
};

}  // namespace inkpaw
