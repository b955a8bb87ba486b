#pragma once

#include <vector>

#include "platform/render/mesh.hpp"
#include "platform/render/spline.hpp"

namespace inkpaw {

struct SplineProfile;

/// The meshes that show a spline shape, back to front.
///
/// A filled shape has slightly rounded corners. The profile's thinnest strip is its rim and runs all the way round;
/// any other is a ledge, which lies under the rim and has rounded ends.
std::vector<TexturedMesh> BuildSplineLayers(const Spline& spline, const SplineProfile& profile);

}  // namespace inkpaw
