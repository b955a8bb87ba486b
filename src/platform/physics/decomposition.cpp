#include "platform/physics/decomposition.hpp"

#include <algorithm>
#include <iterator>
#include <limits>

#include "platform/physics/outline.hpp"

namespace inkpaw {
namespace {

constexpr float kSkinOfFlatOutline = 0.01f;
constexpr float kNoEar = std::numeric_limits<float>::infinity();

/// Positive for a turn to the left at `b`.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

bool FitsOnePiece(const Ring& ring) {
    const std::size_t count = ring.size();
    if (count > ConvexPiece::kMaxCorners) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (Turn(ring[i], ring[(i + 1) % count], ring[(i + 2) % count]) < 0.0) return false;
    }
    return true;
}

/// Cuts ears off a ring, the narrowest first, and merges each with the ears that were cut off beside it for as long as
/// they stay one convex piece.
class EarCutter {
public:
    EarCutter(const Ring& ring, std::vector<ConvexPiece>& pieces) : _pieces(pieces) {
        for (const Vector2 point : ring) _corners.push_back({point});
    }

    void CutAll() {
        for (std::size_t i = 0; i < _corners.size(); ++i) Measure(i);
        while (_corners.size() > 2) Cut(NextEar());
        for (const Corner& corner : _corners) Finish(corner.flap);
    }

private:
    struct Corner {
        Vector2 point;
        /// The squared length of the cut that takes this corner off.
        float cut = kNoEar;
        /// The piece that hangs on the edge from this corner to the next and may still grow; both are among its
        /// corners.
        Ring flap;
    };

    std::size_t Before(std::size_t i) const { return (i + _corners.size() - 1) % _corners.size(); }
    std::size_t After(std::size_t i) const { return (i + 1) % _corners.size(); }
    double TurnAt(std::size_t i) const {
        return Turn(_corners[Before(i)].point, _corners[i].point, _corners[After(i)].point);
    }

    void Measure(std::size_t i) {
        const Vector2 a = _corners[Before(i)].point;
        const Vector2 b = _corners[i].point;
        const Vector2 c = _corners[After(i)].point;
        const auto isInTheWay = [&](const Corner& corner) {
            const Vector2 p = corner.point;
            return Turn(c, a, p) >= 0.0 && Turn(a, b, p) >= 0.0 && Turn(b, c, p) >= 0.0 && p != a && p != b && p != c;
        };
        const bool isEar = Turn(a, b, c) > 0.0 && std::ranges::none_of(_corners, isInTheWay);
        _corners[i].cut = isEar ? SquaredDistance(a, c) : kNoEar;
    }

    std::size_t NextEar() const {
        const auto narrowest = std::ranges::min_element(_corners, {}, &Corner::cut);
        if (narrowest->cut != kNoEar) return static_cast<std::size_t>(narrowest - _corners.begin());
        // Rounding can leave a ring without an ear. Its flattest corner is then the least loss.
        std::size_t flattest = 0;
        for (std::size_t i = 1; i < _corners.size(); ++i) {
            if (std::abs(TurnAt(i)) < std::abs(TurnAt(flattest))) flattest = i;
        }
        return flattest;
    }

    void Cut(std::size_t i) {
        Corner& before = _corners[Before(i)];
        Ring ear{before.point, _corners[i].point, _corners[After(i)].point};
        Merge(ear, 2, _corners[i].flap);
        Merge(ear, 1, before.flap);
        if (TurnAt(i) <= 0.0) ear.clear();
        before.flap = std::move(ear);
        _corners.erase(_corners.begin() + static_cast<std::ptrdiff_t>(i));
        const std::size_t next = i % _corners.size();
        Measure(next);
        Measure(Before(next));
    }

    /// `flap` hangs on the edge of `ear` that ends at corner `edgeEnd`.
    void Merge(Ring& ear, std::ptrdiff_t edgeEnd, const Ring& flap) {
        if (flap.empty()) return;
        Ring merged = ear;
        merged.insert(merged.begin() + edgeEnd, flap.begin() + 1, flap.end() - 1);
        if (FitsOnePiece(merged)) {
            ear = std::move(merged);
        } else {
            Finish(flap);
        }
    }

    void Finish(const Ring& flap) {
        if (const std::optional<ConvexPiece> piece = ConvexPiece::Polygon(flap)) _pieces.push_back(*piece);
    }

    std::vector<Corner> _corners;
    std::vector<ConvexPiece>& _pieces;
};

std::vector<ConvexPiece> PiecesOf(std::span<const Vector2> outline, float skin) {
    std::vector<ConvexPiece> pieces;
    for (const Ring& ring : OuterRings(outline, skin)) EarCutter{ring, pieces}.CutAll();
    return pieces;
}

}  // namespace

std::vector<ConvexPiece> Decompose(std::span<const Vector2> outline, float skin) {
    std::vector<Vector2> points;
    std::ranges::copy_if(outline, std::back_inserter(points), [](Vector2 point) { return IsSimulable(point); });
    std::vector<ConvexPiece> pieces = PiecesOf(points, IsSimulable(skin) ? skin : 0.0f);
    if (pieces.empty()) pieces = PiecesOf(points, kSkinOfFlatOutline);
    return pieces;
}

}  // namespace inkpaw
