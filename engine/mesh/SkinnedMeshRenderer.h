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
//
// Its bounds are a box about the root bone large enough for every pose of the skeleton, ragdoll
// falls included, so that culling never has to pose the bones.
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
    // When set, the shadow pass draws this coarser mesh in place of the shared one: it follows the
    // same bones with the same bind poses.
    std::shared_ptr<Mesh> shadowMesh;

    // Bone i's skinning matrix (bone pose times bind pose); the renderer's own pose for a missing bone.
    Matrix4 BoneMatrix(std::size_t i) const;
    // Every bone's skinning matrix (at most kMaxBones), made once while nothing moves and shared by
    // the shadow pass, the colour pass and every camera.
    const std::vector<Matrix4>& BonePalette() const;
    // The box around the vertices as posed now, bone by bone; costlier than bounds().
    Bounds PosedBounds() const;
    // How many bones the GPU path accepts.
    static constexpr std::size_t kMaxBones = 64;

private:
    void RefreshBoneBounds() const;
    void RefreshReach() const;

    std::shared_ptr<Mesh> mesh_;
    // Bind-space box of the vertices of each bone, rebuilt when the mesh changes.
    mutable std::vector<Bounds> boneBounds_;
    mutable std::vector<bool> boneUsed_;
    mutable std::uint64_t boundsUid_ = 0, boundsVersion_ = 0;
    // How far, in the bind pose's units, any vertex can get from the root bone: rebuilt when the mesh,
    // the bones or the root change. A negative reach means no bound is known (a vertex on a bone that
    // does not hang below the root), and the posed box is used.
    mutable float reach_ = -1;
    mutable std::size_t reachRoot_ = 0;
    mutable std::uint64_t reachUid_ = 0, reachVersion_ = 0, reachShadowUid_ = 0, reachShadowVersion_ = 0;
    mutable std::vector<ObjectId> reachBones_;
    mutable std::vector<Matrix4> palette_;
    mutable std::uint64_t paletteChanges_ = 0, paletteUid_ = 0, paletteVersion_ = 0;
    mutable std::int64_t paletteFrame_ = -1;
};

}  // namespace engine
