#include "drawing/draw_line.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace inkpaw {
namespace {

/// Three segments are the fewest of which two are not neighbours.
constexpr std::size_t kFewestPointsToCross = 4;

/// A sum of doubles kept without rounding: parts that do not overlap, smallest first.
class ExactSum {
public:
    void Add(double value) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _count; ++i) {
            const double sum = value + _parts[i];
            const double virtualPart = sum - value;
            const double error = (value - (sum - virtualPart)) + (_parts[i] - virtualPart);
            value = sum;
            if (error != 0.0) _parts[kept++] = error;
        }
        _parts[kept++] = value;
        _count = kept;
    }

    int Sign() const {
        for (std::size_t i = _count; i > 0; --i) {
            if (_parts[i - 1] != 0.0) return _parts[i - 1] > 0.0 ? 1 : -1;
        }
        return 0;
    }

private:
    static constexpr std::size_t kMostParts = 8;
    std::array<double, kMostParts> _parts{};
    std::size_t _count = 0;
};

/// Which side of the line through `a` and `b` the point `c` lies on: 1 left, -1 right, 0 on it. Exact for all finite
/// floats, so that points on whole pixels that line up are seen to line up. A product of two floats fits a double.
int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    const auto product = [](float x, float y) { return static_cast<double>(x) * static_cast<double>(y); };
    ExactSum sum;
    sum.Add(product(a.x, b.y));
    sum.Add(-product(a.y, b.x));
    sum.Add(product(b.x, c.y));
    sum.Add(-product(b.y, c.x));
    sum.Add(product(c.x, a.y));
    sum.Add(-product(c.y, a.x));
    return sum.Sign();
}

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool RangesTouch(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

/// For a point on the line through the segment: whether it lies on the segment.
bool IsWithin(const _DrawLine::MyLine& line, Vector2 point) {
    return std::min(line.startPoint.x, line.endPoint.x) <= point.x &&
           point.x <= std::max(line.startPoint.x, line.endPoint.x) &&
           std::min(line.startPoint.y, line.endPoint.y) <= point.y &&
           point.y <= std::max(line.startPoint.y, line.endPoint.y);
}

}  // namespace

bool _DrawLine::CheckPoints(Vector2 pointA, Vector2 pointB) const {
    return pointA == pointB;
}

bool _DrawLine::IsLinesIntersect(const MyLine& L1, const MyLine& L2) const {
    // Nowhere is no place to meet, and the sums below would turn it into any answer.
    if (!IsFinite(L1.startPoint) || !IsFinite(L1.endPoint) || !IsFinite(L2.startPoint) || !IsFinite(L2.endPoint)) {
        return false;
    }
    const auto isEndOfL2 = [&](Vector2 point) {
        return CheckPoints(point, L2.startPoint) || CheckPoints(point, L2.endPoint);
    };
    if (isEndOfL2(L1.startPoint) || isEndOfL2(L1.endPoint)) return false;
    // Segments whose boxes are apart cannot meet, and most pairs of a stroke are so; this spares the exact test.
    if (!RangesTouch(L1.startPoint.x, L1.endPoint.x, L2.startPoint.x, L2.endPoint.x) ||
        !RangesTouch(L1.startPoint.y, L1.endPoint.y, L2.startPoint.y, L2.endPoint.y)) {
        return false;
    }

    const int startOfL2 = Orientation(L1.startPoint, L1.endPoint, L2.startPoint);
    const int endOfL2 = Orientation(L1.startPoint, L1.endPoint, L2.endPoint);
    const int startOfL1 = Orientation(L2.startPoint, L2.endPoint, L1.startPoint);
    const int endOfL1 = Orientation(L2.startPoint, L2.endPoint, L1.endPoint);
    if (startOfL2 != endOfL2 && startOfL1 != endOfL1) return true;
    // What remains to meet is an end point lying on the other segment: touching, or overlap along one line.
    return (startOfL2 == 0 && IsWithin(L1, L2.startPoint)) || (endOfL2 == 0 && IsWithin(L1, L2.endPoint)) ||
           (startOfL1 == 0 && IsWithin(L2, L1.startPoint)) || (endOfL1 == 0 && IsWithin(L2, L1.endPoint));
}

bool _DrawLine::IsCollideLineWithItSelf(std::span<const Vector2> listPointInLine) const {
    const std::size_t count = listPointInLine.size();
    if (count < kFewestPointsToCross) return false;
    const MyLine probe{listPointInLine[count - 2], listPointInLine[count - 1]};
    for (std::size_t i = 0; i + 2 < count; ++i) {
        if (IsLinesIntersect({listPointInLine[i], listPointInLine[i + 1]}, probe)) return true;
    }
    return false;
}

bool _DrawLine::IsCollideLineWithAllPoint(std::span<const Vector2> listPointInLine) const {
    for (std::size_t count = kFewestPointsToCross; count < listPointInLine.size(); ++count) {
        if (IsCollideLineWithItSelf(listPointInLine.first(count))) return true;
    }
    return false;
}

}  // namespace inkpaw
