#pragma once

#include <vector>

namespace inkpaw {

class Assets;
class AudioSource;
class Container;
class CosmeticRandom;
class _DataGame;
struct AudioClip;

/// The pieces of background music.
struct _DataMusicInGame {
    std::vector<const AudioClip*> music;

    static _DataMusicInGame Read(Assets& assets);
};

/// Plays the background music, unless the player has switched sound off.
class _MusicPlayer {
public:
    _MusicPlayer(AudioSource& audioSource, _DataMusicInGame dataMusicInGame);
    void Inject(Container& container);

    /// Starts a piece picked at random.
    void PlayMusic();
    /// Starts or stops the music to suit the sound setting.
    void SetActiveMusic();

private:
    AudioSource& _audioSource;
    _DataMusicInGame _dataMusicInGame;
    _DataGame* _dataGame = nullptr;
    CosmeticRandom* _random = nullptr;
};

}  // namespace inkpaw
