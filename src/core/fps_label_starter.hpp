#pragma once

namespace inkpaw {

class Scene;

/// The start-up hook that gives the scene its frame-rate overlay.
struct FPSLabelStarter {
    static void OnAfterSceneLoadRuntimeMethod(Scene& scene);
};

}  // namespace inkpaw
