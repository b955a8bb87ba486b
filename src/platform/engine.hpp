#pragma once

#include <cstdint>
#include <memory>

#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace inkpaw {

class Application;
class Assets;
class AudioDevice;
class Container;
class Painter;
class Scene;

/// What an engine is given from outside. All of it outlives the engine.
struct EngineSetup {
    Screen screen;
    Assets& assets;
    Application& application;
    AudioDevice& audio;
    std::uint64_t seed = 0;
};

/// One scene and the systems that move it. The same seed and input give the same run.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    Scene& scene() const;
    /// Holds `Scene`, `Screen`, `Assets`, `Application`, `AudioDevice`, `Time`, `Input`, `Faults`, `Random`,
    /// `CosmeticRandom`, `Scheduler`, `FrameStreams`, `Tweens`, `MainThreadQueue`, `PhysicsWorld`, `Stage` and
    /// `EventSystem`. Singles that the program adds, such as the save store, outlive the scene.
    Container& services() const;

    /// Runs one logic frame.
    void Step(const FrameInput& input);
    /// Draws the scene as it stands, and changes nothing in it.
    void Draw(Painter& painter) const;

private:
    struct Systems;
    std::unique_ptr<Systems> _systems;
};

}  // namespace inkpaw
