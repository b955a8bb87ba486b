#pragma once

#include "drawing/reset_lineable.hpp"
#include "platform/base/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/timing/tweens.hpp"

namespace inkpaw {

class LineRenderer;
class _LineView;

/// A line's outline. Points count from 0, in the order in which they were drawn.
class _LineRendererLine : public Component, public _IResetLineable {
public:
    explicit _LineRendererLine(LineRenderer& renderer) : _lineRenderer(renderer) {}

    LineRenderer& lineRenderer() const { return _lineRenderer; }

    Vector2 GetPositionPointLine(int i) const;
    /// The length and the direction of the segment that ends at point `num`.
    float DistanceTwoPointInLine(int num) const;
    Quaternion GetAngleTwoVector(int num) const;
    /// The direction from point `num` back to the first point.
    Quaternion GetAngleTwoPointStartEnd(int num) const;

    /// Plain white, or a fade from white to red.
    void SetColorAndMaterialLine(bool isError);
    void RemovePointEndPoint();
    void ResetLine() override;

private:
    void Inject(Container& container) override;

    /// Seconds.
    float _durationFadeLine = 0.8f;
    _LineView* _lineView = nullptr;
    LineRenderer& _lineRenderer;
    Tweens* _tweens = nullptr;
    Tween _fade;
};

}  // namespace inkpaw
