#include "drawing/draw_line.hpp"

#include <algorithm>

namespace inkpaw {
namespace {

/// Three segments are the fewest of which two are not neighbours.
constexpr std::size_t kFewestPointsToCross = 4;

bool RangesTouch(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

}  // namespace

bool _DrawLine::CheckPoints(Vector2 pointA, Vector2 pointB) const {
    return pointA == pointB;
}

bool _DrawLine::IsLinesIntersect(const MyLine& L1, const MyLine& L2) const {
    const auto isEndOfL2 = [&](Vector2 point) {
        return CheckPoints(point, L2.startPoint) || CheckPoints(point, L2.endPoint);
    };
    return RangesTouch(L1.startPoint.x, L1.endPoint.x, L2.startPoint.x, L2.endPoint.x) &&
           RangesTouch(L1.startPoint.y, L1.endPoint.y, L2.startPoint.y, L2.endPoint.y) && !isEndOfL2(L1.startPoint) &&
           !isEndOfL2(L1.endPoint);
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
