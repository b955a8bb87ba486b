#pragma once

#include <span>

#include "data/data_map.hpp"
#include "platform/render/spline.hpp"

namespace inkpaw {

/// The two border strips of a theme, as `SplinePoint::spriteIndex` names them.
inline constexpr int kBorderUp = 0;
inline constexpr int kBorderDown = 1;

/// Throws `std::out_of_range` when one of the record's lists is shorter than its points.
Spline ToSpline(const _DataSpline& record);
_DataSpline ToDataSpline(const Spline& spline, Vector2 posShapeInScene = {});

/// Gives the edges that face upward the ledge, and the others the plain border. Either winding will do.
void PickBorders(Spline& spline);
/// Straight edges between the corners, with their borders picked.
Spline PolygonSpline(std::span<const Vector2> corners);
Spline BoxSpline(const Rect& box);

}  // namespace inkpaw
