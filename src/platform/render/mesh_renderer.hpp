#pragma once

#include <memory>

#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"

namespace inkpaw {

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    /// Outlives the renderer.
    const Material* material = nullptr;

    void Draw(Painter& painter) const override;
};

}  // namespace inkpaw
