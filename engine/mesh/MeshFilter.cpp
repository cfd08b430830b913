/*
 * Gives a filter its private mesh: the first mesh() call replaces mesh_, so sharedMesh() returns
 * that same private mesh afterwards.
 */
#include "engine/mesh/MeshFilter.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!owned_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : Mesh::Create(gameObject() ? gameObject()->name() : "Mesh");
        owned_ = true;
    }
    return mesh_;
}

}  // namespace engine
