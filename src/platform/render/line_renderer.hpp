#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

/// Colours spread evenly from the start of a line to its end.
struct Gradient {
    std::vector<Color> colors = std::vector<Color>(1, kWhite);

    Color Evaluate(float t) const;
    bool operator==(const Gradient&) const = default;
};

/// Draws a polyline with round joins and caps. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    /// Outlives the renderer. Its colour tints the gradient.
    const Material* material = nullptr;
    Gradient colorGradient;
    /// The line is `startWidth * widthMultiplier` wide all along.
    float startWidth = 1.0f;
    float widthMultiplier = 1.0f;
    bool loop = false;
    bool useWorldSpace = false;

    std::span<const Vector2> positions() const { return _positions; }
    int positionCount() const { return static_cast<int>(_positions.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count);
    /// Both throw `std::out_of_range`.
    Vector2 GetPosition(int index) const;
    void SetPosition(int index, Vector2 point);
    void SetPositions(std::span<const Vector2> points);

    /// Replaces the gradient.
    void SetColors(Color start, Color end) { colorGradient.colors = {start, end}; }

    void Draw(Painter& painter) const override;

private:
    /// What the mesh was built from, apart from the points and the gradient.
    struct Look {
        float width = 0.0f;
        Color tint;
        float rimWidth = 0.0f;
        Color rimColor;
        bool loop = false;

        bool operator==(const Look&) const = default;
    };

    void Rebuild(const Look& look, const Affine& stretch) const;

    std::vector<Vector2> _positions;
    mutable Mesh _mesh{.isRibbon = true};
    mutable Look _builtLook;
    mutable Gradient _builtGradient;
    mutable Affine _builtStretch;
    mutable bool _isStale = true;
};

}  // namespace inkpaw
