/*
 * Turns an outline into a mesh: its points become the vertices, the triangulator connects them,
 * and the same points serve as texture coordinates. Every way in ends in
 * `CreateMeshFromArrayPoints`.
 */
#include "drawing/create_mesh.hpp"

#include "drawing/triangulator.hpp"
#include "platform/base/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace inkpaw {

std::shared_ptr<Mesh> _CreateMesh::CreateMeshFromListPoint(const std::vector<Vector2>& list) {
    return CreateMeshFromArrayPoints(list);
}

std::shared_ptr<Mesh> _CreateMesh::CreateMeshFromLineRenderer(const LineRenderer& line) {
    auto mesh = CreateMeshFromArrayPoints(line.positions());
    // The collider takes the same points as the mesh, so that the solid shape matches the visible
    // one.
    line.gameObject().Get<PolygonCollider>().SetPoints(line.positions());
    return mesh;
}

std::shared_ptr<Mesh> _CreateMesh::CreateMeshFromArrayPoints(std::span<const Vector2> arr) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(arr.begin(), arr.end());
    mesh->triangles = _Triangulator{arr}._Triangulate();
    mesh->uv = GetUVOfMesh(arr);
    return mesh;
}

std::vector<Vector2> _CreateMesh::GetUVOfMesh(std::span<const Vector2> verticle3D) {
    // An empty outline is only logged; the result is then an empty list.
    if (verticle3D.empty()) Log::Info("<color=red>input vector3 array invalue, please check again?</color>");
    return {verticle3D.begin(), verticle3D.end()};
}

}  // namespace inkpaw
