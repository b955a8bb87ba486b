/*
 * Wires an engine to fake devices and the real assets folder, and steps it with whatever `input`
 * holds, so a test sets `input` before it runs frames.
 */
#pragma once

#include <cmath>

#include "platform/engine.hpp"
#include "platform/inject/container.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/assets.hpp"
#include "platform/timing/time.hpp"
#include "support/fake_devices.hpp"
#include "support/paths.hpp"

namespace inkpaw {

/// An engine with an empty scene, for trying a few objects on their own.
struct Sandbox {
    explicit Sandbox(Screen screen = {}) : engine({screen, assets, application, audio}) {}

    template <class Service>
    Service& Get() const {
        return engine.services().Resolve<Service>();
    }

    Scene& scene() const { return engine.scene(); }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(input);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

    Assets assets{SourceDir() / "assets"};
    FakeApplication application;
    RecordingAudioDevice audio;
    FrameInput input;
    // Declared last because its constructor is given the members above, which must exist before it
    // and outlive it.
    Engine engine;
};

}  // namespace inkpaw
