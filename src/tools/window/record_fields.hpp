/*
 * Declares a control for each basic field type and supplies templates that build the rest from
 * them. A record unfolds into its fields, a list into numbered elements, and an optional into its
 * value. A new record type needs only a ShowFields overload.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_line_hint.hpp"
#include "data/data_map.hpp"
#include "tools/window/controls.hpp"

// Controls for every field of the stored records, labelled with the fields' own names.

namespace inkpaw {

void ShowField(const char* label, bool& value);
void ShowField(const char* label, std::uint8_t& value);
void ShowField(const char* label, float& value);
void ShowField(const char* label, Vector2& value);
void ShowField(const char* label, Vector3& value);
void ShowField(const char* label, Quaternion& value);
void ShowField(const char* label, _EnumShapeTangentMode& value);
void ShowField(const char* label, _TypeLineHint& value);

void ShowFields(_InfoAGameobjectOnMap& record);
void ShowFields(_DataSpline& record);
void ShowFields(_DataCatOnMap& record);
void ShowFields(_DataWater& record);
void ShowFields(_DataGround& record);
void ShowFields(_DatacolliderArenaCheckDuck& record);
void ShowFields(_DataAxis& record);
void ShowFields(_DataBullDogOnMap& record);
void ShowFields(_DataThirstyDogOnMap& record);
void ShowFields(_DataBoxMilk& record);
void ShowFields(_DataLineHint& record);
// Declared ahead of the generic ShowField, whose call must find it. For a vector of floats,
// argument-dependent lookup searches only std and would miss the definition below.
template <class T>
void ShowFields(std::vector<T>& list);

/// A record or a list folds out.
template <class T>
void ShowField(const char* label, T& value) {
    if (!ImGui::TreeNode(label)) return;
    ShowFields(value);
    ImGui::TreePop();
}

template <class T>
void ShowField(const char* label, std::optional<T>& value) {
    // An empty optional shows as text only; it cannot be given a value here.
    value ? ShowField(label, *value) : ImGui::TextDisabled("%s: none", label);
}

template <class T>
void ShowFields(std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) ShowField(std::to_string(i).c_str(), list[i]);
    // A new element starts as a copy of the last one, or as a default value in an empty list.
    if (ImGui::SmallButton("Add")) list.push_back(list.empty() ? T{} : list.back());
    ImGui::SameLine();
    if (ImGui::SmallButton("Remove last") && !list.empty()) list.pop_back();
}

}  // namespace inkpaw
