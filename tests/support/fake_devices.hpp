#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/audio/audio_device.hpp"

namespace inkpaw {

/// A device whose clock and connection a test sets, and which only notes what it is asked to do.
class FakeApplication : public Application {
public:
    std::chrono::local_seconds now = std::chrono::local_days{std::chrono::January / 31 / 2026} + std::chrono::hours{12};
    bool isOnline = true;
    bool hasQuit = false;
    std::vector<std::string> openedUrls;

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { hasQuit = true; }
    bool IsOnline() const override { return isOnline; }
    std::chrono::local_seconds Now() const override { return now; }
};

/// Notes what would have been heard.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Sound {
        std::string clip;
        float volume;
        bool loop;
        const void* source;
        bool isStopped = false;
    };

    std::vector<Sound> played;

    void Play(const void* source, const AudioClip& clip, float volume, bool loop) override {
        played.push_back({clip.name, volume, loop, source});
    }

    void Stop(const void* source) override {
        for (Sound& sound : played) sound.isStopped |= sound.source == source;
    }
};

}  // namespace inkpaw
