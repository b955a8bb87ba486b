#pragma once

#include "drawing/reset_lineable.hpp"
#include "platform/scene/component.hpp"

namespace inkpaw {

class MeshFilter;
class MeshRenderer;
class _ICreateMeshFromLineRendererable;
class _LineRendererLine;
struct Material;

/// The patterned fill of a closed line or a ball.
class _LineMeshController : public Component, public _IResetLineable {
public:
    _LineMeshController(MeshRenderer& renderer, MeshFilter& filter) : _meshRenderer(renderer), _meshFilter(filter) {}

    MeshFilter& meshFilter() const { return _meshFilter; }
    MeshRenderer& meshRenderer() const { return _meshRenderer; }

    /// Fills the outline, and gives the polygon collider its shape.
    void CreateMeshFill();
    void SetMaterialLine();
    void ResetLine() override;

private:
    void Inject(Container& container) override;
    void OnCreate() override;

    MeshRenderer& _meshRenderer;
    MeshFilter& _meshFilter;
    const Material* _material = nullptr;
    _ICreateMeshFromLineRendererable* _createMeshFromLine = nullptr;
    _LineRendererLine* _lineRenderer = nullptr;
};

}  // namespace inkpaw
