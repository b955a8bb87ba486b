/*
 * Lets drawing code run in a test without a screen, turning bad geometry into an exception at the
 * call that drew it. Areas and meshes are reduced to points, which must be finite once
 * transformed. No state is kept between calls, so the pairing of clips goes unchecked.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/mesh.hpp"
#include "platform/render/painter.hpp"

namespace inkpaw {

/// Paints nothing, and throws `std::runtime_error` at whatever a real painter could not paint.
class CheckingPainter : public Painter {
public:
    void SetView(const Rect& visible, float /*restingHeight*/) override { Check(visible, {}); }
    void PushClip(const Rect& area) override { Check(area, {}); }
    void PopClip() override {}

    void DrawPicture(const Picture*, const Rect& area, const Affine& toView, Color) override { Check(area, toView); }

    void DrawSliced(const Picture&, const Rect& area, float, const Affine& toView, Color) override {
        Check(area, toView);
    }

    void DrawText(std::string_view, const TextStyle&, const Rect& area, const Affine& toView) override {
        Check(area, toView);
    }

    void DrawMesh(const Mesh& mesh, const Picture*, const Affine& toView, Color) override {
        for (const Vector2 vertex : mesh.vertices) Check(toView.Point(vertex));
        const std::size_t count = mesh.vertices.size();
        // An empty list means that the mesh goes without it; otherwise there is one entry a
        // vertex. With 4 vertices, 0 or 4 colors pass and 3 throw.
        const auto fits = [count](const auto& list) { return list.empty() || list.size() == count; };
        const bool isWhole = mesh.triangles.size() % 3 == 0 && fits(mesh.uv) && fits(mesh.colors) &&
                             fits(mesh.feather) &&
                             std::ranges::all_of(mesh.triangles, [count](std::size_t index) { return index < count; });
        if (!isWhole) throw std::runtime_error("a mesh's lists do not match");
    }

private:
    static void Check(Vector2 point) {
        // One test covers both coordinates: infinity or NaN in either spoils the sum, and opposite
        // infinities add up to NaN.
        if (!std::isfinite(point.x + point.y)) throw std::runtime_error("something is drawn at no finite place");
    }

    static void Check(const Rect& area, const Affine& toView) {
        Check(toView.Point(area.min));
        Check(toView.Point(area.max));
    }
};

}  // namespace inkpaw
