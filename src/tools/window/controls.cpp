/*
 * Wraps ImGui widgets in one look and one range for numbers; the calls act on the window that is
 * being built at the moment.
 */
#include "tools/window/controls.hpp"

#include <algorithm>
#include <cfloat>

#include "core/look.hpp"

namespace inkpaw::controls {
namespace {

constexpr float kLargestNumber = 1000.0f;
constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

void Heading(const char* text) {
    ImGui::Spacing();
    Note(text, palette::kSun);
    ImGui::Separator();
}

void Note(const std::string& text) {
    const ImVec4 dim = ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
    Note(text, {dim.x, dim.y, dim.z, dim.w});
}

void Note(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color).Value);
    // The text goes through "%s", so a percent sign in it is printed as it is.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

bool WideButton(const char* label, const char* help, bool isEnabled) {
    ImGui::BeginDisabled(!isEnabled);
    // A width of `-FLT_MIN` stretches the button to the right edge.
    const bool isPressed = ImGui::Button(label, {-FLT_MIN, 0.0f});
    ImGui::EndDisabled();
    // Without this flag a disabled button would not show its help.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("%s", help);
    return isPressed;
}

bool Number(const char* label, float& value, float perPixel) {
    return ImGui::DragFloat(label, &value, perPixel, -kLargestNumber, kLargestNumber, "%.3f",
                            ImGuiSliderFlags_AlwaysClamp);
}

bool Pair(const char* label, Vector2& value) {
    // ImGui writes two floats from `&value.x` on, so y has to follow x directly in memory.
    return ImGui::DragFloat2(label, &value.x, kUnitsPerPixel, -kLargestNumber, kLargestNumber, "%.3f",
                             ImGuiSliderFlags_AlwaysClamp);
}

bool Index(const char* label, int& value) {
    const bool isChanged = ImGui::InputInt(label, &value);
    // Runs on each call, so a negative value is raised to 0 even without an edit.
    value = std::max(value, 0);
    return isChanged;
}

}  // namespace inkpaw::controls
