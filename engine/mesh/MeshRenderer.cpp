/*
 * Looks the mesh up through the filter on each call, without triggering the filter's private copy;
 * with no mesh, the bounds collapse to the object's position.
 */
#include "engine/mesh/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/mesh/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    if (!m) return {transform()->position(), {0, 0, 0}};
    return m->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
