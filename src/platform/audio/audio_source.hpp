#pragma once

#include "platform/audio/audio_device.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

/// Plays clips, whatever the time scale. Volumes run from 0 to `kFullVolume`.
class AudioSource : public Component {
public:
    ~AudioSource() override { Stop(); }

    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;

    /// Starts `clip` in place of whatever is playing.
    void Play();
    /// Plays once, beside whatever is playing.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale);
    void Stop();

private:
    void Inject(Container& container) override;

    AudioDevice* _device = nullptr;
};

}  // namespace inkpaw
