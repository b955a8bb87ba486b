#pragma once

#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/base/color.hpp"
#include "platform/base/math.hpp"
#include "tools/choices.hpp"

// The few controls that the editor's panels are made of. Each returns whether it was pressed or its value changed.

namespace inkpaw::controls {

inline ImVec2 ToIm(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromIm(ImVec2 vector) {
    return {vector.x, vector.y};
}

inline ImColor ToIm(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Greys out the controls of its scope unless they are enabled.
class EnabledIf {
public:
    explicit EnabledIf(bool isEnabled) { ImGui::BeginDisabled(!isEnabled); }
    ~EnabledIf() { ImGui::EndDisabled(); }
    EnabledIf(const EnabledIf&) = delete;
    EnabledIf& operator=(const EnabledIf&) = delete;
};

void Heading(const char* text);
/// Wrapped text; dim unless it has a colour.
void Note(const std::string& text);
void Note(const std::string& text, Color color);

/// As wide as its panel, with `help` as its tooltip.
bool WideButton(const char* label, const char* help, bool isEnabled = true);

/// Dragged, or typed after a double click.
bool Number(const char* label, float& value, float perPixel = 0.01f);
bool Pair(const char* label, Vector2& value);
/// 0 or more.
bool Index(const char* label, int& value);

template <class T, std::size_t Count>
bool Choice(const char* label, const choices::Table<T, Count>& table, T& value) {
    const T before = value;
    if (ImGui::BeginCombo(label, std::string{choices::NameIn(table, value)}.c_str())) {
        for (const auto& choice : table) {
            if (ImGui::Selectable(std::string{choice.name}.c_str(), choice.value == value)) value = choice.value;
        }
        ImGui::EndCombo();
    }
    return value != before;
}

}  // namespace inkpaw::controls
