#pragma once

#include <memory>

#include "engine/mesh/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object with its materials: material i draws sub-mesh i,
// and materials past the last sub-mesh draw the last one again.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    MeshRenderer(const MeshRenderer& other) = default;

    RendererKind kind() const override { return RendererKind::Mesh; }
    Bounds bounds() const override;
    // The filter's mesh, or null.
    const Mesh* mesh() const;

    // When set, the shadow pass draws this coarser mesh in place of the filter's; it should lie within
    // the filter's mesh, whose bounds cull both.
    std::shared_ptr<Mesh> shadowMesh;
};

}  // namespace engine
