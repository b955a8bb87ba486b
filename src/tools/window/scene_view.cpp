/*
 * Lets the user pan, zoom and edit over the picture of the scene. Show first records the window's
 * rectangle in _area, since ToWorld and ToPixel depend on it along with _centre and _height. It
 * then applies the mouse, which may change the view, and only afterwards draws, so guides and
 * grips match the new view. visibleArea reports the same view in world units.
 */
#include "tools/window/scene_view.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/look.hpp"
#include "tools/editor/editor.hpp"
#include "tools/editor/object_edits.hpp"
#include "tools/save_map.hpp"
#include "tools/window/controls.hpp"

namespace inkpaw {
namespace {

using controls::FromIm;
using controls::ToIm;

// World units, in the proportion 9:16 (5.625 / 10 = 0.5625). The frame is drawn around the world's
// origin.
constexpr Vector2 kPhoneSize{5.625f, 10.0f};
/// Shows on every screen, clear of the buttons.
constexpr Rect kSafeArea{{-2.8f, -4.5f}, {2.8f, 3.8f}};

constexpr float kZoomPerNotch = 1.15f;
constexpr float kSmallestHeight = 2.0f;
constexpr float kLargestHeight = 80.0f;

// Pixels.
constexpr float kReach = 9.0f;
constexpr float kGripRadius = 6.0f;
constexpr float kNewPointRadius = 3.5f;
constexpr float kThinLine = 1.5f;
constexpr float kThickLine = 3.0f;
constexpr Vector2 kTextMargin{8.0f, 6.0f};

// The pixel is the corner of the text; the box reaches beyond it by the padding.
void DrawLabel(Vector2 pixel, const std::string& text) {
    constexpr Vector2 kPadding{5.0f, 1.0f};
    constexpr float kRounding = 4.0f;
    const Vector2 size = FromIm(ImGui::CalcTextSize(text.c_str()));
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(ToIm(pixel - kPadding), ToIm(pixel + size + kPadding), ToIm(palette::kInk.WithAlpha(0.7f)),
                       kRounding);
    list.AddText(ToIm(pixel), ToIm(palette::kCream), text.c_str());
}

Color ColorOf(Grip::Kind kind) {
    switch (kind) {
        case Grip::Kind::Turn: return palette::kLeaf;
        case Grip::Kind::Scale: return palette::kGinger;
        case Grip::Kind::LeftTangent:
        case Grip::Kind::RightTangent: return palette::kPink;
        default: return kWhite;
    }
}

}  // namespace

void SceneView::Show(Editor& editor) {
    const Vector2 corner = FromIm(ImGui::GetWindowPos());
    _area = {corner, corner + FromIm(ImGui::GetWindowSize())};
    ImGui::SetCursorScreenPos(ToIm(corner));
    // Covers the whole window so that ImGui tracks hovering and all three buttons for the scene.
    // TakeMouse asks about the last item, so no other item may be submitted in between.
    ImGui::InvisibleButton(
        "scene", ToIm(_area.size()),
        ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight | ImGuiButtonFlags_MouseButtonMiddle);
    const bool isHovered = ImGui::IsItemHovered();
    TakeMouse(editor);
    editor.viewCentre = _centre;

    DrawGuides(editor);
    DrawSelection(editor);
    const Vector2 mouse = ToWorld(FromIm(ImGui::GetMousePos()));
    if (isHovered) DrawLabel(corner + kTextMargin, fmt::format("{:.2f}, {:.2f}", mouse.x, mouse.y));
}

Rect SceneView::visibleArea() const {
    // With an area of 800 by 1100 pixels and a height of 11, a unit is 100 pixels and the result
    // is 8 by 11 units.
    return Rect::Around(_centre, _area.size() / pixelsPerUnit());
}

Vector2 SceneView::ToWorld(Vector2 pixel) const {
    // Pixels count y downward and the world counts it upward, hence the factor of -1. At 100
    // pixels per unit, a pixel 200 right of and 100 above the middle lies at _centre + (2, 1).
    // ToPixel is the exact inverse, and the two must change together.
    return _centre + (pixel - _area.centre()) * Vector2{1.0f, -1.0f} / pixelsPerUnit();
}

Vector2 SceneView::ToPixel(Vector2 point) const {
    return _area.centre() + (point - _centre) * Vector2{1.0f, -1.0f} * pixelsPerUnit();
}

void SceneView::TakeMouse(Editor& editor) {
    const ImGuiIO& io = ImGui::GetIO();
    const Vector2 mouse = FromIm(io.MousePos);
    if (ImGui::IsItemHovered() && io.MouseWheel != 0.0f) {
        // Remembers the world point under the mouse, then shifts the centre so that it stays
        // there. One notch takes a height of 11 to about 9.57; a point 4 units right of the centre
        // would slip to 3.48, so the centre moves by 0.52. At a zoom limit the height stays put,
        // and so does the centre.
        const Vector2 fixed = ToWorld(mouse);
        _height = std::clamp(_height / std::pow(kZoomPerNotch, io.MouseWheel), kSmallestHeight, kLargestHeight);
        _centre += fixed - ToWorld(mouse);
    }

    Manipulator& manipulator = editor.manipulator;
    // Converted after zooming and before Press, so that the reach stays 9 pixels on the screen at
    // every zoom.
    manipulator.reach = kReach / pixelsPerUnit();
    if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) manipulator.Press(editor.scene(), ToWorld(mouse));
    // ImGui reports a huge negative position when there is no mouse, which would fling a dragged
    // object away.
    if (ImGui::IsMousePosValid()) manipulator.Drag(ToWorld(mouse));
    if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) return;

    manipulator.Release();
    // The left button has returned above, so the item is held by the right or middle one. The
    // frame of the press is skipped, because its delta covers movement from before the press. The
    // centre moves against the mouse, which makes the scene follow it.
    if (ImGui::IsItemActive() && !ImGui::IsItemActivated()) {
        _centre -= ToWorld(mouse) - ToWorld(mouse - FromIm(io.MouseDelta));
    }
}

void SceneView::DrawGuides(const Editor& editor) const {
    DrawFrame(kSafeArea, palette::kInk.WithAlpha(0.25f), kThinLine);
    DrawFrame(Rect::Around({}, kPhoneSize), palette::kInk, kThickLine);

    const GameObject& marker = editor.scene().finishMarker();
    if (!editor.scene().writer().hasFinishMarker() || !marker.activeSelf()) return;
    const std::vector<Vector2> outline = OutlineOf(marker);
    DrawOutline(outline, palette::kPlum, kThickLine);
    DrawLabel(ToPixel(outline.back()) + kTextMargin, "finish");
}

void SceneView::DrawSelection(const Editor& editor) const {
    const Manipulator& manipulator = editor.manipulator;
    if (!manipulator.selected()) return;
    DrawOutline(OutlineOf(*manipulator.selected()), palette::kSun, kThickLine);
    const std::optional<std::size_t> point = manipulator.selectedPoint();
    // The kind is checked too, so a grip of another kind with the same index is not highlighted.
    for (const Grip& grip : manipulator.Grips()) DrawGrip(grip, grip.kind == Grip::Kind::Point && point == grip.index);
}

void SceneView::DrawGrip(const Grip& grip, bool isSelected) const {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const Vector2 place = ToPixel(grip.position);
    const Color color = isSelected ? palette::kCoral : ColorOf(grip.kind);
    const ImColor ink = ToIm(palette::kInk);
    // White doubles as the sign of a grip without a stem: a kind given its own colour in ColorOf
    // also gets a line to its anchor.
    if (ColorOf(grip.kind) != kWhite) list.AddLine(ToIm(ToPixel(grip.anchor)), ToIm(place), ink, kThinLine);

    const float radius = grip.kind == Grip::Kind::NewPoint ? kNewPointRadius : kGripRadius;
    // Rounding by half the side turns the square into a circle; corner and scale grips stay
    // square.
    const float rounding = grip.kind == Grip::Kind::Corner || grip.kind == Grip::Kind::Scale ? 0.0f : radius;
    list.AddRectFilled(ToIm(place - radius), ToIm(place + radius), ToIm(color), rounding);
    list.AddRect(ToIm(place - radius), ToIm(place + radius), ink, rounding, 0, kThinLine);
}

void SceneView::DrawOutline(std::span<const Vector2> outline, Color color, float width) const {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    for (const Vector2 point : outline) list.PathLineTo(ToIm(ToPixel(point)));
    // Stroking also clears the path collected above, so the next outline starts empty.
    list.PathStroke(ToIm(color), ImDrawFlags_Closed, width);
}

void SceneView::DrawFrame(const Rect& frame, Color color, float width) const {
    DrawOutline(PositionsOf(BoxSpline(frame)), color, width);
}

}  // namespace inkpaw
