/*
 * Draws the Debug tab: buttons that run the test objects' methods and the version object's update,
 * on objects looked up in the edited scene by type on each call.
 */
#include "core/bundle_version_code.hpp"
#include "platform/scene/scene.hpp"
#include "tools/debug_tools.hpp"
#include "tools/editor/editor.hpp"
#include "tools/window/controls.hpp"
#include "tools/window/panels.hpp"

namespace inkpaw {

void ShowDebugTools(Editor& editor) {
    using namespace controls;
    const Scene& scene = editor.scene().scene();

    Heading("Test");
    if (WideButton("AAAAAA", "Rebuilds every shape")) editor.Do([&scene] { scene.FindOfType<Test>()->AAAAAA(); });

    Heading("Test2");
    // The look-up is dereferenced at once, so the scene must hold a Test2 whenever this tab is
    // drawn, not only when Start is pressed.
    Test2& serializerTrial = *scene.FindOfType<Test2>();
    ImGui::InputText("Value", &serializerTrial._value);
    if (WideButton("Start", "Tries the serializer")) editor.Do([&serializerTrial] { serializerTrial.OnStart(); });

    Heading("Version");
    _BundleVersionCode& version = *scene.FindOfType<_BundleVersionCode>();
    ImGui::LabelText("Version", "%s", version.versionCode.c_str());
    ImGui::LabelText("Version code", "%d", version.bundleVersionCode());
    if (WideButton("UpdateBundleVersionCode", "The code is set in settings.json")) version.UpdateBundleVersionCode();
}

}  // namespace inkpaw
