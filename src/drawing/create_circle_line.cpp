/*
 * Spaces points evenly around a circle and lets the line close itself.
 */
#include "drawing/create_circle_line.hpp"

#include <cmath>

#include "platform/render/line_renderer.hpp"

namespace inkpaw {

void _CreateCircleLine::ListDrawCicleLine(float radius, LineRenderer& line) const {
    line.SetPositionCount(_numPoint);
    for (int i = 0; i < _numPoint; ++i) {
        // With 36 points the step is 10 degrees: point 0 is (0, radius) and point 9 is (radius,
        // 0).
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(_numPoint));
        line.SetPosition(i, Vector2{std::sin(angle), std::cos(angle)} * radius);
    }
    line.loop = true;
}

}  // namespace inkpaw
