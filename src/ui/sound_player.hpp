#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"

namespace inkpaw {

class Assets;
class AudioSource;
class CosmeticRandom;
class _DataGame;
struct AudioClip;

enum class _TypeSounds : std::uint8_t {
    ClickButton,
    CatMeow,
    IntoWater,
    GameWin,
    SoundUiLoadScene,
    SoundBullDogIdle1,
    SoundBullDogIdle2,
};

/// The clips of the game's short sounds.
struct _DataSoundInGame {
    const AudioClip* soundClickButton = nullptr;
    const AudioClip* soundCatMeow = nullptr;
    const AudioClip* soundIntoWater = nullptr;
    const AudioClip* soundUiLoadScene = nullptr;
    std::vector<const AudioClip*> listSoundGamewin;
    std::vector<const AudioClip*> soundBullDogIdle;

    static _DataSoundInGame Read(Assets& assets);
};

class _IPlaySoundClickable {
public:
    virtual ~_IPlaySoundClickable() = default;
    virtual void PlaySound(_TypeSounds type, float volume) = 0;
};

/// Plays one short sound at a time, unless the player has switched sound off.
class _SoundPlayer : public _IPlaySoundClickable {
public:
    _SoundPlayer(const _DataSoundInGame& dataSoundInGame, AudioSource& audioSource);
    void Inject(Container& container);

    /// A click always plays at full volume.
    void PlaySound(_TypeSounds type, float volume) override;
    const AudioClip& GetSound(_TypeSounds type) const;

private:
    int _numLengthListSoundWin;
    _DataSoundInGame _dataSoundInGame;
    AudioSource& _audioSource;
    _DataGame* _dataGame = nullptr;
    CosmeticRandom* _random = nullptr;
};

/// Marks the object that holds the audio sources as lasting for the whole run, which the one scene sees to.
class _SoundPlayInGame : public Component {};

}  // namespace inkpaw
