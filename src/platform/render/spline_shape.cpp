/*
 * Keeps the meshes of a spline between draws and rebuilds them in `Draw` only after a refresh or a
 * change in the profile, while a collider on the object gets its new points at once.
 */
#include "platform/render/spline_shape.hpp"

#include <utility>

#include "platform/physics/collider.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/spline_layers.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

void SplineShape::SetSpline(Spline spline) {
    _spline = std::move(spline);
    Refresh();
}

void SplineShape::Refresh() {
    _builtProfile.reset();
    if (auto* collider = gameObject().Find<PolygonCollider>()) collider->SetPoints(SampleOutline(_spline));
}

void SplineShape::Draw(Painter& painter) const {
    if (!profile) return;
    // An empty `_builtProfile` equals no profile, so `Refresh` forces a rebuild.
    if (_builtProfile != *profile) {
        _layers = BuildSplineLayers(_spline, *profile);
        _builtProfile = *profile;
    }
    for (const auto& [texture, mesh] : _layers) painter.DrawMesh(mesh, texture, transform().localToWorld(), color);
}

}  // namespace inkpaw
