#pragma once

#include <functional>
#include <vector>

#include "tools/scene_object.hpp"

// Changes to one object, in world units and degrees. They leave numbers as a scene file would.

namespace inkpaw {

/// Runs a change to the points. Borders then follow their edges' new directions, except those that were forced.
void EditPoints(SceneObject& object, const std::function<void(Spline&)>& change);

/// What an object turns and scales about.
Vector2 PivotOf(const SceneObject& object);

/// What a level file cannot keep as a position, rotation or scale goes into the points.
void MoveBy(SceneObject& object, Vector2 offset);
void TurnBy(SceneObject& object, float degrees);
void ScaleBy(SceneObject& object, float factor);

/// Halfway along the edge that starts at point `index`, relative to the object.
Vector2 EdgeMiddle(const Spline& spline, std::size_t index);
void InsertPointAfter(SceneObject& object, std::size_t index);
/// An outline keeps at least three points.
void RemovePoint(SceneObject& object, std::size_t index);

/// A corner that becomes a curve gets handles along its neighbours.
void SetTangentMode(SceneObject& object, std::size_t index, ShapeTangentMode mode);
/// The other handle of a continuous point stays in line.
void SetTangent(SplinePoint& point, bool isLeft, Vector2 tangent);

/// The outline by which an object is picked, in the world.
std::vector<Vector2> OutlineOf(const GameObject& object);

}  // namespace inkpaw
