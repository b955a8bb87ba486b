/*
 * Adds an `FpsOverlay` unless the scene already has one, so a second call changes nothing.
 */
#include "core/fps_label_starter.hpp"

#include "platform/scene/scene.hpp"
#include "platform/widgets/fps_overlay.hpp"

namespace inkpaw {

void FPSLabelStarter::OnAfterSceneLoadRuntimeMethod(Scene& scene) {
    if (!scene.FindOfType<FpsOverlay>()) scene.Instantiate(FpsOverlay::Build).name = "FPS Label";
}

}  // namespace inkpaw
