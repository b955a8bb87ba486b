/*
 * Wraps the renderer that holds a line's points, measures segments between them, and colours the
 * outline. The points live only in the renderer, so removing or resetting them there changes what
 * the measuring methods see. The error colour is a tween that runs on after
 * SetColorAndMaterialLine returns.
 */
#include "drawing/line_renderer_line.hpp"

#include <cmath>

#include "drawing/line_view.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/line_renderer.hpp"

namespace inkpaw {
namespace {

// The angle is counted from the positive x axis: from (0, 0) to (0, 2), atan2(2, 0) gives 90
// degrees. Two equal points give 0.
Quaternion Heading(Vector2 from, Vector2 to) {
    return RotationZ(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
}

}  // namespace

void _LineRendererLine::Inject(Container& container) {
    container.Fill(_lineView, _tweens);
}

Vector2 _LineRendererLine::GetPositionPointLine(int i) const {
    return _lineRenderer.GetPosition(i);
}

// Needs num of at least 1, since it reads the point before it; GetAngleTwoVector has the same
// precondition.
float _LineRendererLine::DistanceTwoPointInLine(int num) const {
    return glm::distance(GetPositionPointLine(num - 1), GetPositionPointLine(num));
}

Quaternion _LineRendererLine::GetAngleTwoVector(int num) const {
    return Heading(GetPositionPointLine(num - 1), GetPositionPointLine(num));
}

Quaternion _LineRendererLine::GetAngleTwoPointStartEnd(int num) const {
    return Heading(GetPositionPointLine(num), GetPositionPointLine(0));
}

void _LineRendererLine::SetColorAndMaterialLine(bool isError) {
    // A fade still running would go on writing its colours over the white set below.
    _fade.Kill();
    _lineRenderer.material = isError ? &_lineView->materialLineError() : &_lineView->materialLineNormal();
    _lineRenderer.SetColors(kWhite, kWhite);
    if (!isError) return;

    // The 0.8 seconds fit inside the one second that _LineStateDisableLine waits before it resets
    // the line, so the fade can reach its end colours.
    _fade = _tweens->Start(&_lineRenderer, TweenProperty::Color, _durationFadeLine, [this](float t) {
        const ColorPair& from = _lineView->colorStartLine();
        const ColorPair& to = _lineView->color2RedError();
        _lineRenderer.SetColors(Mix(from.start, to.start, t), Mix(from.end, to.end, t));
    });
    // Ties the fade to this component's lifetime, because the callback captures this.
    _fade.During(lifetime());
}

void _LineRendererLine::RemovePointEndPoint() {
    if (_lineRenderer.positionCount() > 0) _lineRenderer.SetPositionCount(_lineRenderer.positionCount() - 1);
}

void _LineRendererLine::ResetLine() {
    _lineRenderer.SetPositionCount(0);
}

}  // namespace inkpaw
