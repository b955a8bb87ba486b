/*
 * Turns clip names from the settings into clips, then answers PlaySound by checking the player's
 * sound switch, stopping the source and playing the clip that GetSound picks. Clips are held by
 * pointer, so they must outlive the player. Inject has to run before the first PlaySound, which
 * reads the switch through an injected pointer.
 */
#include "ui/sound_player.hpp"

#include <stdexcept>

#include "data/data_game.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"

namespace inkpaw {
namespace {

constexpr float kClickVolume = 2.0f;

}  // namespace

_DataSoundInGame _DataSoundInGame::Read(Assets& assets) {
    const Config sound = assets.settings()["sound"];
    const auto clip = [&assets](const Config& name) { return &assets.GetClip(name.AsString()); };
    _DataSoundInGame data;
    data.soundClickButton = clip(sound["soundClickButton"]);
    data.soundCatMeow = clip(sound["soundCatMeow"]);
    data.soundIntoWater = clip(sound["soundIntoWater"]);
    data.soundUiLoadScene = clip(sound["soundUiLoadScene"]);
    for (const Config& name : sound["listSoundGamewin"].Items()) data.listSoundGamewin.push_back(clip(name));
    for (const Config& name : sound["soundBullDogIdle"].Items()) data.soundBullDogIdle.push_back(clip(name));
    return data;
}

// The win count is declared before the stored clips, so it is initialised first and has to come
// from the parameter.
_SoundPlayer::_SoundPlayer(const _DataSoundInGame& dataSoundInGame, AudioSource& audioSource)
    : _numLengthListSoundWin(static_cast<int>(dataSoundInGame.listSoundGamewin.size())),
      _dataSoundInGame(dataSoundInGame),
      _audioSource(audioSource) {}

void _SoundPlayer::Inject(Container& container) {
    container.Fill(_dataGame, _random);
}

void _SoundPlayer::PlaySound(_TypeSounds type, float volume) {
    // With sound off this returns before Stop(), so a clip that is already playing is left alone.
    if (!_dataGame->isSound()) return;
    _audioSource.Stop();
    // A click passed in with 1.0 goes out at 2.0, while a meow keeps the 1.0 it was given.
    _audioSource.PlayOneShot(GetSound(type), type == _TypeSounds::ClickButton ? kClickVolume : volume);
}

const AudioClip& _SoundPlayer::GetSound(_TypeSounds type) const {
    const _DataSoundInGame& data = _dataSoundInGame;
    switch (type) {
        case _TypeSounds::ClickButton: return *data.soundClickButton;
        case _TypeSounds::CatMeow: return *data.soundCatMeow;
        case _TypeSounds::IntoWater: return *data.soundIntoWater;
        case _TypeSounds::GameWin:
            // at() throws std::out_of_range on a bad index, so an empty win list fails here
            // instead of reading past the end.
            return *data.listSoundGamewin.at(static_cast<std::size_t>(_random->Range(0, _numLengthListSoundWin)));
        case _TypeSounds::SoundUiLoadScene: return *data.soundUiLoadScene;
        case _TypeSounds::SoundBullDogIdle1: return *data.soundBullDogIdle.at(0);
        case _TypeSounds::SoundBullDogIdle2: return *data.soundBullDogIdle.at(1);
    }
    throw std::runtime_error("don't found type sound in data");
}

}  // namespace inkpaw
