/*
 * Converts splines between the level record, which keeps one list per property, and the in-memory
 * form, which keeps one struct per point. It also makes closed outlines from corners and chooses a
 * border for each edge from its slope and the winding of the outline.
 */
#include "world/spline_record.hpp"

#include <array>
#include <stdexcept>

#include "core/convert_enum.hpp"

namespace inkpaw {
namespace {

/// The cosine of the steepest slope that still gets a ledge, about 50 degrees.
constexpr float kLedgeSlope = 0.64f;

template <class T>
T EntryAt(const StoredList<T>& list, std::size_t index) {
    // A missing list counts as empty, so even index 0 throws, and `*list` is reached only when the
    // entry exists.
    if (index >= OrEmpty(list).size()) throw std::out_of_range("a spline of the level has a list that is too short");
    return (*list)[index];
}

template <class Read>
auto ListOf(const Spline& spline, Read read) {
    std::vector<decltype(read(SplinePoint{}))> list;
    for (const SplinePoint& point : spline) list.push_back(read(point));
    return list;
}

Vector2 NextPosition(const Spline& spline, std::size_t index) {
    // The modulo closes the outline: with four points, the one after index 3 is index 0.
    return spline[(index + 1) % spline.size()].position;
}

bool IsClockwise(const Spline& spline) {
    float doubleArea = 0.0f;
    // This is the shoelace sum, negative for clockwise with y up. The unit square (0,0), (0,1),
    // (1,1), (1,0) gives 0 - 1 - 1 + 0 = -2.
    for (std::size_t i = 0; i < spline.size(); ++i) doubleArea += Cross(spline[i].position, NextPosition(spline, i));
    return doubleArea < 0.0f;
}

}  // namespace

Spline ToSpline(const _DataSpline& record) {
    Spline spline;
    for (const Vector2 position : OrEmpty(record.posDotSpline)) {
        // The size before the push is the index of the point being read. The positions set the
        // count, so surplus entries in the other lists are ignored.
        const std::size_t k = spline.size();
        spline.push_back({
            .position = position,
            .leftTangent = EntryAt(record.leftTangentDotSpline, k),
            .rightTangent = EntryAt(record.rightTangentDotSpline, k),
            .tangentMode = _ConvertEnum::ConvertToEnumShapeTangentMode(EntryAt(record.typeShapeTangentMode, k)),
            .height = EntryAt(record.heightDotSpline, k),
            .spriteIndex = EntryAt(record.listSpriteDots, k),
        });
    }
    return spline;
}

_DataSpline ToDataSpline(const Spline& spline, Vector2 posShapeInScene) {
    using Point = const SplinePoint&;
    // The sprite index is narrowed to eight bits, which is ample for the border values 0 and 1.
    return {
        .posShapeInScene = posShapeInScene,
        .posDotSpline = ListOf(spline, [](Point p) { return p.position; }),
        .leftTangentDotSpline = ListOf(spline, [](Point p) { return p.leftTangent; }),
        .rightTangentDotSpline = ListOf(spline, [](Point p) { return p.rightTangent; }),
        .heightDotSpline = ListOf(spline, [](Point p) { return p.height; }),
        .typeShapeTangentMode =
            ListOf(spline, [](Point p) { return _ConvertEnum::ConvertToShapeTangentMode(p.tangentMode); }),
        .listSpriteDots = ListOf(spline, [](Point p) { return static_cast<std::uint8_t>(p.spriteIndex); }),
    };
}

void PickBorders(Spline& spline) {
    // Going clockwise, the edges on top run to the right.
    const float alongTop = IsClockwise(spline) ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < spline.size(); ++i) {
        const Vector2 edge = NextPosition(spline, i) - spline[i].position;
        // Multiplying by the length avoids a division, so a zero-length edge simply gets the plain
        // border. On a clockwise outline, edge (4,3) has 4 > 3.2 and gets the ledge, while (3,4)
        // has 3 < 3.2 and doesn't.
        spline[i].spriteIndex = edge.x * alongTop > kLedgeSlope * glm::length(edge) ? kBorderUp : kBorderDown;
    }
}

Spline PolygonSpline(std::span<const Vector2> corners) {
    Spline spline;
    for (const Vector2 corner : corners) spline.push_back({.position = corner});
    PickBorders(spline);
    return spline;
}

Spline BoxSpline(const Rect& box) {
    // The corners run clockwise from the lower left, so only the edge from the second to the third
    // becomes a ledge.
    return PolygonSpline(std::array{box.min, Vector2{box.min.x, box.max.y}, box.max, Vector2{box.max.x, box.min.y}});
}

}  // namespace inkpaw
