#include "platform/desktop/mixer_audio_device.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/desktop/sdl.hpp"
#include "platform/storage/files.hpp"

namespace inkpaw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kForever = -1;
constexpr std::string_view kNoSound = "no sound device";

/// The library reads sound from memory that our own reader filled, never from a file that it opens by name.
SDL_RWops* Readable(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume / kFullVolume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerAudioDevice : public AudioDevice {
public:
    MixerAudioDevice() {
        const QuietProbing quiet;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0)
            ThrowSdlError(kNoSound);
        Mix_AllocateChannels(kChannels);
    }

    ~MixerAudioDevice() override {
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void Play(const void* source, const AudioClip& clip, float volume, bool loop) override {
        loop ? PlayMusic(source, clip, volume) : PlayEffect(source, clip, volume);
    }

    void Stop(const void* source) override {
        if (source == _musicSource) _music.reset();
        for (std::size_t channel = 0; channel < _channelSources.size(); ++channel) {
            if (_channelSources[channel] == source) Mix_HaltChannel(static_cast<int>(channel));
        }
    }

private:
    void PlayMusic(const void* source, const AudioClip& clip, float volume) {
        _music.reset();
        _musicFile = ReadFile(clip.file, AudioClip::kMaxBytes);
        _music.reset(Mix_LoadMUS_RW(Readable(_musicFile), 1));
        _musicSource = source;
        Mix_VolumeMusic(MixerVolume(volume));
        if (!_music || Mix_PlayMusic(_music.get(), kForever) != 0) ThrowSdlError("cannot play " + clip.file.string());
    }

    // With every channel busy, one more sound would not be heard anyway.
    void PlayEffect(const void* source, const AudioClip& clip, float volume) {
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        _channelSources.at(static_cast<std::size_t>(channel)) = source;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, Decoded(clip), 0);
    }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        Owned<Mix_Chunk>& chunk = _effects.try_emplace(clip.name, nullptr, Mix_FreeChunk).first->second;
        if (!chunk) chunk.reset(Mix_LoadWAV_RW(Readable(ReadFile(clip.file, AudioClip::kMaxBytes)), 1));
        if (!chunk) ThrowSdlError("cannot play " + clip.file.string());
        return chunk.get();
    }

    SdlSubsystem _audio{SDL_INIT_AUDIO, kNoSound};
    std::map<std::string, Owned<Mix_Chunk>> _effects;
    std::array<const void*, kChannels> _channelSources{};
    /// What the music streams from, for as long as it plays.
    Bytes _musicFile;
    Owned<Mix_Music> _music{nullptr, Mix_FreeMusic};
    const void* _musicSource = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    try {
        return std::make_unique<MixerAudioDevice>();
    } catch (const std::runtime_error&) {
        return std::make_unique<SilentAudioDevice>();
    }
}

}  // namespace inkpaw
