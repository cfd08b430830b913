#include "engine/mesh/SkinnedMeshRenderer.h"

#include <algorithm>

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), bones(other.bones), rootBone(other.rootBone), mesh_(other.mesh_) {}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t i) const {
    const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    if (!bone) return transform()->localToWorldMatrix();
    const Matrix4 bind = mesh_ && i < mesh_->bindposes().size() ? mesh_->bindposes()[i] : Matrix4(1.f);
    return bone->localToWorldMatrix() * bind;
}

void SkinnedMeshRenderer::RefreshBoneBounds() const {
    if (boundsUid_ == mesh_->uid() && boundsVersion_ == mesh_->version()) return;
    boundsUid_ = mesh_->uid();
    boundsVersion_ = mesh_->version();
    const auto& v = mesh_->vertices();
    const auto& b = mesh_->boneIndices();
    std::size_t count = 1;
    for (auto i : b) count = std::max<std::size_t>(count, std::size_t(i) + 1);
    boneBounds_.assign(count, {});
    boneUsed_.assign(count, false);
    for (std::size_t k = 0; k < v.size(); ++k) {
        const std::size_t bone = k < b.size() ? b[k] : 0;
        if (!boneUsed_[bone])
            boneBounds_[bone] = {v[k], {0, 0, 0}};
        else
            boneBounds_[bone].Encapsulate(v[k]);
        boneUsed_[bone] = true;
    }
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_ || mesh_->vertexCount() == 0) return {transform()->position(), {0, 0, 0}};
    if (bones.empty()) return mesh_->bounds().Transformed(transform()->localToWorldMatrix());
    RefreshBoneBounds();
    Bounds out;
    bool any = false;
    for (std::size_t i = 0; i < boneBounds_.size(); ++i) {
        if (!boneUsed_[i]) continue;
        const Bounds w = boneBounds_[i].Transformed(BoneMatrix(i));
        if (!any)
            out = w;
        else
            out.Encapsulate(w);
        any = true;
    }
    return out;
}

}  // namespace engine
