/*
 * Draws the list of the scene's objects and the form for the selected one. The form edits a copy:
 * Describe turns the object into a SceneObject, the Show helpers hand its members to the controls,
 * and Apply writes it back once they have all run. Adding and deleting are passed to editor.Do as
 * actions instead. Both panels are rebuilt on each call from the editor's scene and the
 * manipulator's selection, and keep no state of their own.
 */
#include <map>

#include <fmt/format.h>

#include "tools/editor/editor.hpp"
#include "tools/editor/object_edits.hpp"
#include "tools/save_map.hpp"
#include "tools/window/controls.hpp"
#include "tools/window/panels.hpp"

namespace inkpaw {
namespace {

using namespace controls;

constexpr float kDegreesPerPixel = 0.5f;

// Tells the finish marker and the hint shape apart by address, not by tag. The hint shape goes by
// its own name, other objects by the label of their kind.
std::string LabelOf(const Editor& editor, const GameObject& object) {
    if (&object == &editor.scene().finishMarker()) return "Finish marker";
    return &object == editor.scene().hintShape() ? object.name : std::string{KindOf(object).label};
}

void ShowRow(Editor& editor, GameObject& object, const std::string& label) {
    // Each row has a checkbox called "##active", and labels may repeat. The object's address keeps
    // the ImGui IDs of the rows distinct.
    ImGui::PushID(&object);
    if (bool isActive = object.activeSelf(); ImGui::Checkbox("##active", &isActive)) object.SetActive(isActive);
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    if (ImGui::Selectable(label.c_str(), editor.manipulator.selected() == &object)) editor.manipulator.Select(&object);
    ImGui::PopID();
}

void ShowAddButtons(Editor& editor) {
    // EndTable may be called only after BeginTable has returned true, hence the early return.
    if (!ImGui::BeginTable("kinds", 2)) return;
    for (const ObjectKind& kind : ObjectKinds()) {
        ImGui::TableNextColumn();
        const std::string help = fmt::format("Adds an object tagged {}", NameOf(kind.tag));
        if (WideButton(std::string{kind.label}.c_str(), help.c_str(), editor.CanAdd(kind))) {
            editor.Do([&editor, tag = kind.tag] { editor.AddObject(tag); });
        }
    }
    ImGui::EndTable();
}

void ShowPlacement(SceneObject& object, const ObjectKind& kind) {
    ImGui::Checkbox("Switched on", &object.isActive);
    if (kind.Has(ObjectKind::kPosition)) Pair("Position", object.position);
    if (kind.Has(ObjectKind::kPose)) {
        Number("Rotation", object.rotation, kDegreesPerPixel);
        Pair("Scale", object.scale);
        Choice("Facing", choices::kFacings, object.facesLeft);
    }
    if (kind.Has(ObjectKind::kSize)) Pair("Size", object.size);
}

void ShowCurve(SceneObject& object, std::size_t index) {
    SplinePoint& point = object.points[index];
    // The control changes a copy of the mode, so that SetTangentMode makes the change while the
    // point still holds the old mode. The test below then reads the mode that resulted.
    if (auto mode = point.tangentMode; Choice("Tangents", choices::kTangentModes<ShapeTangentMode>, mode)) {
        SetTangentMode(object, index, mode);
    }
    if (point.tangentMode != ShapeTangentMode::Linear) {
        if (Vector2 left{point.leftTangent}; Pair("Left", left)) SetTangent(point, true, left);
        if (Vector2 right{point.rightTangent}; Pair("Right", right)) SetTangent(point, false, right);
    }
    Choice("Border", choices::kBorders, point.spriteIndex);
    Number("Height", point.height);
}

void ShowPoint(SceneObject& object, const ObjectKind& kind, std::size_t index) {
    Heading(fmt::format("Point {} of {}", index + 1, object.points.size()).c_str());
    if (Vector2 place = object.points[index].position; Pair("At", place)) {
        // The new position goes in through EditPoints instead of a plain write to object.points,
        // so the edit is made on a Spline.
        EditPoints(object, [&](Spline& spline) { spline[index].position = place; });
    }
    if (kind.Has(ObjectKind::kCurves)) ShowCurve(object, index);
}

}  // namespace

void ShowObjectList(Editor& editor) {
    const EnabledIf editing{!editor.play};
    Heading("Add");
    ShowAddButtons(editor);

    Heading("In the scene");
    const EditingScene& scene = editor.scene();
    std::map<_TagInGame, int> counts;
    for (GameObject* object : scene.objects()) {
        const ObjectKind& kind = KindOf(*object);
        // Numbers follow the order of the list, separately for each tag: three objects of one
        // kMany kind show 1, 2 and 3. After the first is deleted, the others show 1 and 2, so a
        // number does not identify an object.
        const std::string number = kind.Has(ObjectKind::kMany) ? fmt::format(" {}", ++counts[kind.tag]) : "";
        ShowRow(editor, *object, LabelOf(editor, *object) + number);
    }
    for (GameObject* aid : {scene.writer().hasFinishMarker() ? &scene.finishMarker() : nullptr, scene.hintShape()}) {
        if (aid) ShowRow(editor, *aid, LabelOf(editor, *aid));
    }
}

void ShowSelection(Editor& editor) {
    GameObject* selected = editor.manipulator.selected();
    if (!selected) return Note("Click an object in the scene or in the list, or add one.");

    const EnabledIf editing{!editor.play};
    const ObjectKind& kind = KindOf(*selected);
    // Kept unchanged as the reference for the comparison after the controls.
    const SceneObject before = Describe(*selected);
    const std::optional<std::size_t> point = editor.manipulator.selectedPoint();
    SceneObject object = before;

    Heading(LabelOf(editor, *selected).c_str());
    ShowPlacement(object, kind);
    if (point) {
        ShowPoint(object, kind, *point);
    } else if (kind.Has(ObjectKind::kPoints)) {
        Note("Click a point to edit it. Drag the dot in the middle of an edge to add one.");
    }
    // Without the comparison, the object would be rewritten on every frame in which it is merely
    // selected.
    if (object != before) Apply(object, *selected);

    ImGui::Spacing();
    // The finish marker can be moved and edited here, but its delete button is disabled.
    const bool canDelete = selected != &editor.scene().finishMarker();
    if (WideButton(point ? "Delete point" : "Delete object", "The Delete key does the same", canDelete)) {
        editor.Do([&editor] { editor.manipulator.DeleteSelection(editor.scene()); });
    }
}

}  // namespace inkpaw
