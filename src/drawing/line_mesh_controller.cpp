/*
 * Gives a line its fill: the mesh is built from the outline's points on request, and the material
 * comes from the view.
 */
#include "drawing/line_mesh_controller.hpp"

#include "drawing/create_mesh.hpp"
#include "drawing/line_renderer_line.hpp"
#include "drawing/line_view.hpp"
#include "platform/inject/container.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace inkpaw {

void _LineMeshController::Inject(Container& container) {
    container.Fill(_createMeshFromLine, _lineRenderer);
    // Keeps the address of the view's material, so a new fill texture set there applies to this
    // line too.
    _material = &container.Resolve<_LineView>().materialFill();
}

void _LineMeshController::OnCreate() {
    SetMaterialLine();
}

void _LineMeshController::CreateMeshFill() {
    _meshFilter.mesh = _createMeshFromLine->CreateMeshFromLineRenderer(_lineRenderer->lineRenderer());
}

void _LineMeshController::SetMaterialLine() {
    _meshRenderer.material = _material;
}

void _LineMeshController::ResetLine() {
    // Drops only this line's hold on the mesh; the disc that balls share lives on in their
    // settings.
    _meshFilter.mesh.reset();
}

}  // namespace inkpaw
