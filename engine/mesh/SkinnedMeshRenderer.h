#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/Renderer.h"

namespace engine {

// Draws a mesh whose vertices follow bones: each vertex names one bone (rigid skinning) and
// goes through that bone's current pose times its bind pose. Without bones it draws like a
// mesh renderer at its own transform.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    RendererKind kind() const override { return RendererKind::SkinnedMesh; }
    Bounds bounds() const override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    // Bone i's skinning matrix (bone pose times bind pose); the renderer's own pose for a missing bone.
    Matrix4 BoneMatrix(std::size_t i) const;
    // How many bones the GPU path accepts.
    static constexpr std::size_t kMaxBones = 64;

private:
    void RefreshBoneBounds() const;

    std::shared_ptr<Mesh> mesh_;
    // Bind-space box of the vertices of each bone, rebuilt when the mesh changes.
    mutable std::vector<Bounds> boneBounds_;
    mutable std::vector<bool> boneUsed_;
    mutable std::uint64_t boundsUid_ = 0, boundsVersion_ = 0;
};

}  // namespace engine
