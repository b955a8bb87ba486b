/*
 * Hands clips to the injected device, with its own address to say who is playing.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/inject/container.hpp"

namespace inkpaw {

void AudioSource::Inject(Container& container) {
    container.Fill(_device);
}

void AudioSource::Play() {
    Stop();
    if (clip) _device->Play(this, *clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    _device->Play(this, oneShot, volume * volumeScale, false);
}

void AudioSource::Stop() {
    // The destructor comes here too, perhaps before `Inject` has set the device.
    if (_device) _device->Stop(this);
}

}  // namespace inkpaw
