#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/bytes.hpp"

namespace inkpaw {

/// An Ogg file, read whole when the game starts, so that nothing is opened by name during play: an upgrade may replace
/// or remove the files meanwhile. The device decodes it when it is first played.
struct AudioClip {
    /// How large a sound file may be: far more than a few minutes of music take.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    std::string name;
    /// Where it was read from, for messages.
    std::filesystem::path file;
    Bytes bytes;
};

/// The volume at which a clip plays at full scale.
inline constexpr float kFullVolume = 2.0f;

/// Where sound goes. `source` only identifies who is playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays beside whatever the source is playing already. A clip that cannot be played stays silent, which is said
    /// once on standard error: a sound never stops the game.
    virtual void Play(const void* source, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(const void* source) = 0;
};

/// For a game without loudspeakers.
class SilentAudioDevice : public AudioDevice {
public:
    void Play(const void* /*source*/, const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) override {}
    void Stop(const void* /*source*/) override {}
};

}  // namespace inkpaw
