/*
 * Plays clips through SDL_mixer: a looping one as the single piece of music, others as effects
 * decoded in full on one of a fixed set of channels. The device remembers which source started the
 * music and each channel's latest effect, so that `Stop` can find them. A clip that fails is
 * reported, and later calls pass over it by name.
 */
#include "platform/desktop/mixer_audio_device.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/desktop/sdl.hpp"

namespace inkpaw {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 last about 23 ms, which adds to the delay before a sound is
// heard.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kForever = -1;
constexpr std::string_view kNoSound = "no sound device";

/// The library reads sound from memory that our own reader filled, never from a file that it opens by name.
SDL_RWops* Readable(const Bytes& bytes) {
    // SDL does not copy the bytes, so they must outlast the stream. The callers pass 1 to have the
    // library free the stream itself.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Half of `kFullVolume` gives 64 of the mixer's 128; values outside the range are clamped.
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
        // Music and chunks must be freed while the mixer is still open, and the members' own
        // destructors would run only after this body.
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
            // An entry stays after its sound ends, but `PlayEffect` overwrites it on reusing the
            // channel, so a stale one halts only an idle channel.
            if (_channelSources[channel] == source) Mix_HaltChannel(static_cast<int>(channel));
        }
    }

private:
    // The music streams from the clip's bytes, which last as long as the clip.
    void PlayMusic(const void* source, const AudioClip& clip, float volume) {
        _music.reset();
        _musicSource = source;
        // Checked after the reset, so even a silent clip ends the music before it.
        if (IsSilent(clip)) return;
        _music.reset(Mix_LoadMUS_RW(Readable(clip.bytes), 1));
        Mix_VolumeMusic(MixerVolume(volume));
        if (!_music || Mix_PlayMusic(_music.get(), kForever) != 0) {
            _music.reset();
            Silence(clip);
        }
    }

    // With every channel busy, one more sound would not be heard anyway.
    void PlayEffect(const void* source, const AudioClip& clip, float volume) {
        Mix_Chunk* chunk = Decoded(clip);
        // Here -1 asks for a free channel among all of them, and a result of -1 means there is
        // none.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return;
        _channelSources.at(static_cast<std::size_t>(channel)) = source;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, 0);
    }

    Mix_Chunk* Decoded(const AudioClip& clip) {
        if (IsSilent(clip)) return nullptr;
        // Chunks are kept by clip name until the device closes, so two clips with one name would
        // share the first one's sound.
        Owned<Mix_Chunk>& chunk = _effects.try_emplace(clip.name, nullptr, Mix_FreeChunk).first->second;
        if (!chunk) chunk.reset(Mix_LoadWAV_RW(Readable(clip.bytes), 1));
        if (!chunk) Silence(clip);
        return chunk.get();
    }

    bool IsSilent(const AudioClip& clip) const { return _silent.contains(clip.name); }

    void Silence(const AudioClip& clip) {
        _silent.insert(clip.name);
        fmt::print(stderr, "inkpaw: cannot play {}, which stays silent: {}\n", clip.file.string(), SDL_GetError());
    }

    // Declared first, so SDL's audio is up before the constructor opens the mixer and goes down
    // after all other members.
    SdlSubsystem _audio{SDL_INIT_AUDIO, kNoSound};
    std::map<std::string, Owned<Mix_Chunk>> _effects;
    /// The clips that did not decode, each told once.
    std::set<std::string> _silent;
    std::array<const void*, kChannels> _channelSources{};
    Owned<Mix_Music> _music{nullptr, Mix_FreeMusic};
    const void* _musicSource = nullptr;
};

}  // namespace

// The result is never null: a `std::runtime_error` from the constructor leads to the silent
// device.
std::unique_ptr<AudioDevice> OpenAudioDevice() {
    try {
        return std::make_unique<MixerAudioDevice>();
    } catch (const std::runtime_error&) {
        return std::make_unique<SilentAudioDevice>();
    }
}

}  // namespace inkpaw
