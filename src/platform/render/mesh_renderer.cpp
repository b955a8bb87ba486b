/*
 * Draws the mesh of the `MeshFilter` on its own object, looked up at each draw, and nothing while
 * the material, the filter or the mesh is missing.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/render/painter.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

void MeshRenderer::Draw(Painter& painter) const {
    const MeshFilter* filter = gameObject().Find<MeshFilter>();
    if (!material || !filter || !filter->mesh) return;
    painter.DrawMesh(*filter->mesh, material->mainTexture, transform().localToWorld(), material->color);
}

}  // namespace inkpaw
