/*
 * Plays a random clip from the configured list, provided that sound is on.
 */
#include "ui/music_player.hpp"

#include "data/data_game.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"
#include "platform/storage/assets.hpp"

namespace inkpaw {

_DataMusicInGame _DataMusicInGame::Read(Assets& assets) {
    _DataMusicInGame data;
    for (const Config& name : assets.settings()["sound"]["music"].Items()) {
        // Only the address is kept, so the clip must stay alive in Assets while the player uses
        // it.
        data.music.push_back(&assets.GetClip(name.AsString()));
    }
    return data;
}

_MusicPlayer::_MusicPlayer(AudioSource& audioSource, _DataMusicInGame dataMusicInGame)
    : _audioSource(audioSource), _dataMusicInGame(std::move(dataMusicInGame)) {}

void _MusicPlayer::Inject(Container& container) {
    container.Fill(_dataGame, _random);
}

void _MusicPlayer::PlayMusic() {
    if (!_dataGame->isSound()) return;
    const auto& music = _dataMusicInGame.music;
    // With an empty list, at() throws for any index instead of reading past the end.
    _audioSource.clip = music.at(static_cast<std::size_t>(_random->Range(0, static_cast<int>(music.size()))));
    _audioSource.Play();
}

void _MusicPlayer::SetActiveMusic() {
    if (_dataGame->isSound()) {
        // Switching on draws a new clip instead of resuming the one that was stopped.
        PlayMusic();
    } else {
        _audioSource.Stop();
    }
}

}  // namespace inkpaw
