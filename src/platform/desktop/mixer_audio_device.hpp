#pragma once

#include <memory>

#include "platform/audio/audio_device.hpp"

namespace inkpaw {

/// The computer's loudspeakers, or a silent device when it has none. A looping clip is taken for music: it is
/// streamed, and replaces the music before it.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace inkpaw
