#pragma once

namespace inkpaw {

class LineRenderer;

/// Draws the outline of a ball.
class _CreateCircleLine {
public:
    /// Makes `line` a closed circle about its object's origin, clockwise from the top.
    void ListDrawCicleLine(float radius, LineRenderer& line) const;

private:
    int _numPoint = 36;
};

}  // namespace inkpaw
