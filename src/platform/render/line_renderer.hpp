#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

/// Colours spread evenly from the start of a line to its end.
struct Gradient {
    std::vector<Color> colors{kWhite};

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

    std::span<const Vector2> positions() const;
    int positionCount() const;
    /// New points are at the origin.
    void SetPositionCount(int count);
    /// Both throw `std::out_of_range`.
    Vector2 GetPosition(int index) const;
    void SetPosition(int index, Vector2 point);
    void SetPositions(std::span<const Vector2> points);

    /// Replaces the gradient.
    void SetColors(Color start, Color end) { colorGradient.colors = {start, end}; }

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
