#pragma once

#include <filesystem>
#include <string>

namespace inkpaw {

/// An Ogg file, which the device decodes when it is first played.
struct AudioClip {
    /// How large a sound file may be: far more than a few minutes of music take.
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    std::string name;
    std::filesystem::path file;
};

/// The volume at which a clip plays at full scale.
inline constexpr float kFullVolume = 2.0f;

/// Where sound goes. `source` only identifies who is playing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Plays beside whatever the source is playing already.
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
