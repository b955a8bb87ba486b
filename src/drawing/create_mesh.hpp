#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.hpp"
#include "platform/render/mesh.hpp"

namespace inkpaw {

class LineRenderer;

class _ICreateMeshFromListPointable {
public:
    virtual ~_ICreateMeshFromListPointable() = default;
    virtual std::shared_ptr<Mesh> CreateMeshFromListPoint(const std::vector<Vector2>& list) = 0;
};

class _ICreateMeshFromLineRendererable {
public:
    virtual ~_ICreateMeshFromLineRendererable() = default;
    /// Also gives the line's points to the polygon collider on its object.
    virtual std::shared_ptr<Mesh> CreateMeshFromLineRenderer(const LineRenderer& line) = 0;
};

class _ICreateMeshFromArrayPointsable {
public:
    virtual ~_ICreateMeshFromArrayPointsable() = default;
    virtual std::shared_ptr<Mesh> CreateMeshFromArrayPoints(std::span<const Vector2> arr) = 0;
};

/// Fills a polygon with a flat mesh on which a texture repeats once per unit.
class _CreateMesh final : public _ICreateMeshFromListPointable,
                          public _ICreateMeshFromLineRendererable,
                          public _ICreateMeshFromArrayPointsable {
public:
    std::shared_ptr<Mesh> CreateMeshFromListPoint(const std::vector<Vector2>& list) override;
    std::shared_ptr<Mesh> CreateMeshFromLineRenderer(const LineRenderer& line) override;
    std::shared_ptr<Mesh> CreateMeshFromArrayPoints(std::span<const Vector2> arr) override;

    static std::vector<Vector2> GetUVOfMesh(std::span<const Vector2> verticle3D);
};

}  // namespace inkpaw
