/*
 * Builds the engine's systems as one block, binds them in the service container by type, and runs
 * them in a fixed order. A frame goes from clock and input through widgets, queued main-thread
 * work and start hooks to physics, frame hooks and timed work, with collection last. Drawing is a
 * separate call.
 */
#include "platform/engine.hpp"

#include "platform/application.hpp"
#include "platform/base/faults.hpp"
#include "platform/base/random.hpp"
#include "platform/inject/container.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/stage.hpp"
#include "platform/scene/scene.hpp"
#include "platform/timing/frame_streams.hpp"
#include "platform/timing/main_thread_queue.hpp"
#include "platform/timing/scheduler.hpp"
#include "platform/timing/time.hpp"
#include "platform/timing/tweens.hpp"
#include "platform/widgets/event_system.hpp"

namespace inkpaw {
namespace {

template <class... Service>
void BindAll(Container& container, Service&... services) {
    (container.BindInstance<Service>(services), ...);
}

}  // namespace

// The scene comes last and so goes first: its components withdraw from systems that still stand.
struct Engine::Systems {
    explicit Systems(const EngineSetup& setup)
        : screen(setup.screen),
          random(setup.seed),
          cosmeticRandom(setup.seed),
          scene(services, setup.assets, time, faults) {
        // Each object is bound under its declared type. `screen` is the copy held here, while
        // assets, application and audio stay the caller's.
        BindAll(services, scene, screen, setup.assets, setup.application, setup.audio, time, input, faults, random,
                cosmeticRandom, scheduler, streams, tweens, mainThread, physics, stage, eventSystem);
    }

    Screen screen;
    Random random;
    CosmeticRandom cosmeticRandom;
    Time time;
    Input input;
    Faults faults;
    Scheduler scheduler{time, faults};
    FrameStreams streams{time, faults};
    Tweens tweens{time, faults, cosmeticRandom};
    MainThreadQueue mainThread{faults};
    PhysicsWorld physics{faults};
    Stage stage{faults};
    EventSystem eventSystem{faults};
    // Destroyed after the scene but before the systems above, so the singles it owns can still
    // reach those systems in their destructors.
    Container services;
    Scene scene;
};

Engine::Engine(const EngineSetup& setup) : _systems(std::make_unique<Systems>(setup)) {}

// Defined here because `unique_ptr` needs the complete `Systems` to delete it.
Engine::~Engine() = default;

Scene& Engine::scene() const {
    return _systems->scene;
}

Container& Engine::services() const {
    return _systems->services;
}

void Engine::Step(const FrameInput& input) {
    Systems& systems = *_systems;
    systems.time.Advance();
    // Reads `isCaptured`, so setting the flag later in a frame counts from the next one. A held
    // pointer then goes up, and stays up until a new press, even if the capture ends first.
    systems.input.Take(input);
    systems.eventSystem.Step(input);
    systems.mainThread.Drain();
    systems.scene.RunStartHooks();
    if (systems.time.timeScale > 0.0f) systems.physics.Step(systems.time.deltaTime());
    systems.scene.RunFrameHooks();
    systems.scheduler.Step();
    systems.streams.Step();
    systems.tweens.Step();
    systems.stage.Animate(systems.time);
    systems.scene.CollectGarbage();
}

void Engine::Draw(Painter& painter) const {
    _systems->eventSystem.DrawCanvasesBehindWorld(painter);
    _systems->stage.Draw(painter);
    _systems->eventSystem.DrawCanvasesOverWorld(painter);
}

}  // namespace inkpaw
