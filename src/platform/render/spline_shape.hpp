#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/spline.hpp"

namespace inkpaw {

struct Picture;

/// The look that spline shapes share; a change shows on all of them at once.
struct SplineProfile {
    /// The strips for edges whose outside faces between `from` and `to`: degrees anticlockwise from straight up.
    struct AngleRange {
        float from = -180.0f;
        float to = 180.0f;
        /// Chosen by `SplinePoint::spriteIndex`; an index past the end takes the last.
        std::vector<const Picture*> sprites;

        bool operator==(const AngleRange&) const = default;
    };

    std::vector<AngleRange> angleRanges;
    /// Repeats once per world unit. Without one the shape is hollow, and its border is centred on the outline.
    const Picture* fillTexture = nullptr;

    bool operator==(const SplineProfile&) const = default;
};

/// Draws a closed spline of either winding as a repeating fill with a border strip along the inside of its outline.
/// A `PolygonCollider` on the same object follows that outline.
class SplineShape : public Renderer {
public:
    /// Outlives the shape.
    const SplineProfile* profile = nullptr;
    Color color = kWhite;

    const Spline& spline() const { return _spline; }
    void SetSpline(Spline spline);
    /// Rebuilds the outline, the fill and the collider from the spline.
    void Refresh();

    void Draw(Painter& painter) const override;

private:
    Spline _spline;
    mutable std::vector<TexturedMesh> _layers;
    /// Absent while the layers are out of date.
    mutable std::optional<SplineProfile> _builtProfile;
};

}  // namespace inkpaw
