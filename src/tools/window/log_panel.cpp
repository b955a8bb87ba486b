/*
 * Draws the editor's log as a coloured list in a scrolling region, with a button that empties it.
 */
#include "core/look.hpp"
#include "tools/editor/editor.hpp"
#include "tools/window/controls.hpp"
#include "tools/window/panels.hpp"

namespace inkpaw {
namespace {

Color ColorOf(const LogText& line) {
    // The error level wins over the line's own colour, so an error marked "green" is still coral.
    if (line.level == LogLevel::Error || line.color == "red") return palette::kCoral;
    if (line.color == "green") return palette::kLeaf;
    return line.color == "yellow" ? palette::kSun : palette::kCream;
}

}  // namespace

void ShowLog(Editor& editor) {
    if (ImGui::Button("Clear")) editor.log.clear();
    ImGui::SameLine();
    ImGui::BeginChild("lines");
    if (editor.log.empty()) controls::Note("The tools report here.");
    for (const LogText& line : editor.log) {
        controls::Note(line.level == LogLevel::Error ? "Error: " + line.text : line.text, ColorOf(line));
    }
    // Follows new lines only while the view is at the bottom, so scrolling up to read is not
    // undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

}  // namespace inkpaw
