/*
 * Poses a skinned mesh from its bones and finds its world bounds. BoneMatrix joins a bone's live
 * pose with its bind pose, and BonePalette keeps those matrices until a transform, the frame or
 * the mesh changes. bounds() takes the cheap road: RefreshReach measures how far a vertex can get
 * from the root bone, and the box is that length about the root's present place. PosedBounds is
 * the closer and dearer road, used when no such reach is known; it carries the per-bone boxes of
 * RefreshBoneBounds through the palette. The const methods refresh these mutable caches on demand.
 */
#include "engine/mesh/SkinnedMeshRenderer.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/core/Time.h"

namespace engine {

namespace {

// Room beyond the bind pose's chain lengths: joints that stretch under a hard hit, keyed bone offsets.
constexpr float kReachSlack = 1.15f;
constexpr float kReachPad = 0.05f;

// A bind pose takes mesh space to bone space, so the translation of its inverse is where the joint
// sits in the mesh. A bone without one counts as sitting at the mesh origin.
Vector3 BindPosition(const Mesh& mesh, std::size_t i) {
    const auto& b = mesh.bindposes();
    return i < b.size() ? Vector3(glm::inverse(b[i])[3]) : Vector3(0);
}

// The lengths of the first three columns are the scales along the axes. The largest is taken so
// that a box of equal sides stays big enough under uneven scale: (1, 2, 1) gives 2.
float MaxScale(const Matrix4& m) {
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

}  // namespace

// The caches are left out on purpose of the list: the copy begins with their defaults and fills
// them on first use. The meshes themselves are shared, not duplicated.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other),
      bones(other.bones),
      rootBone(other.rootBone),
      shadowMesh(other.shadowMesh),
      mesh_(other.mesh_) {}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t i) const {
    const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    if (!bone) return transform()->localToWorldMatrix();
    // A bone beyond the bind poses is taken as bound at identity.
    const Matrix4 bind = mesh_ && i < mesh_->bindposes().size() ? mesh_->bindposes()[i] : Matrix4(1.f);
    return bone->localToWorldMatrix() * bind;
}

const std::vector<Matrix4>& SkinnedMeshRenderer::BonePalette() const {
    // Any transform write anywhere, a new frame (a bone may have been destroyed) or a mesh edit.
    const std::uint64_t changes = Transform::changeCount();
    const std::int64_t frame = Time::frameCount();
    const std::uint64_t uid = mesh_ ? mesh_->uid() : 0, version = mesh_ ? mesh_->version() : 0;
    // Bones past the limit get no entry; PosedBounds asks BoneMatrix for those directly.
    const std::size_t n = std::min(bones.size(), kMaxBones);
    if (palette_.size() == n && paletteChanges_ == changes && paletteFrame_ == frame && paletteUid_ == uid &&
        paletteVersion_ == version)
        return palette_;
    palette_.resize(n);
    // In bone order, parents before children: each bone's world pose is made once, from its parent's.
    for (std::size_t i = 0; i < n; ++i) palette_[i] = BoneMatrix(i);
    paletteChanges_ = changes;
    paletteFrame_ = frame;
    paletteUid_ = uid;
    paletteVersion_ = version;
    return palette_;
}

void SkinnedMeshRenderer::RefreshBoneBounds() const {
    // Needs a mesh: PosedBounds checks for one before it calls.
    if (boundsUid_ == mesh_->uid() && boundsVersion_ == mesh_->version()) return;
    boundsUid_ = mesh_->uid();
    boundsVersion_ = mesh_->version();
    const auto& v = mesh_->vertices();
    const auto& b = mesh_->boneIndices();
    // Starts at one because vertices without an index go to bone 0, even if the index list is
    // empty. Indices 0, 3 and 1 give four slots.
    std::size_t count = 1;
    for (auto i : b) count = std::max<std::size_t>(count, std::size_t(i) + 1);
    boneBounds_.assign(count, {});
    boneUsed_.assign(count, false);
    for (std::size_t k = 0; k < v.size(); ++k) {
        const std::size_t bone = k < b.size() ? b[k] : 0;
        // The first vertex sets the box rather than growing it, so the default box never enters
        // the result.
        if (!boneUsed_[bone])
            boneBounds_[bone] = {v[k], {0, 0, 0}};
        else
            boneBounds_[bone].Encapsulate(v[k]);
        boneUsed_[bone] = true;
    }
}

void SkinnedMeshRenderer::RefreshReach() const {
    // The root's id is stored behind the bones' ids, so three bones make a list of four. The size
    // is tested first, which keeps back() off an empty list.
    const bool sameBones = reachBones_.size() == bones.size() + 1 && reachBones_.back() == rootBone.id() &&
                           std::equal(bones.begin(), bones.end(), reachBones_.begin(),
                                      [](const Ref<Transform>& b, ObjectId id) { return b.id() == id; });
    const Mesh* shadow = shadowMesh.get();
    const std::uint64_t shadowUid = shadow ? shadow->uid() : 0,
                        shadowVersion = shadow ? shadow->version() : 0;
    if (sameBones && reachUid_ == mesh_->uid() && reachVersion_ == mesh_->version() &&
        reachShadowUid_ == shadowUid && reachShadowVersion_ == shadowVersion)
        return;
    reachUid_ = mesh_->uid();
    reachVersion_ = mesh_->version();
    reachShadowUid_ = shadowUid;
    reachShadowVersion_ = shadowVersion;
    reachBones_.clear();
    for (const auto& b : bones) reachBones_.push_back(b.id());
    reachBones_.push_back(rootBone.id());
    // The keys are already stored and the reach is negative, so each early return below leaves a
    // remembered "no bound" that is not worked out again until a key changes.
    reach_ = -1;

    const std::size_t n = bones.size();
    std::unordered_map<const Transform*, std::size_t> index;
    for (std::size_t i = 0; i < n; ++i)
        if (const Transform* t = bones[i].get()) index.emplace(t, i);
    const Transform* root = rootBone.get();
    if (!root || !index.count(root)) return;
    reachRoot_ = index[root];

    // Each bone's longest way to the root: the bind pose's distances between joints, summed up the chain.
    std::vector<Vector3> joint(n);
    for (std::size_t i = 0; i < n; ++i) joint[i] = BindPosition(*mesh_, i);
    std::vector<float> chain(n, -2);  // -2 not worked out yet, -1 not below the root
    // Each result is kept in chain, so shared ancestors are walked once. With bone 1 at 0.5 from
    // the root and bone 2 another 0.3 further on, the values are 0, 0.5 and 0.8.
    std::function<float(std::size_t)> toRoot = [&](std::size_t i) -> float {
        if (chain[i] != -2) return chain[i];
        chain[i] = -1;
        if (i == reachRoot_) return chain[i] = 0;
        const Transform* t = bones[i].get();
        // Passes over transforms that are not in the bone list and stops at the nearest one that
        // is; that ancestor alone decides whether this bone hangs below the root.
        for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
            auto it = index.find(p);
            if (it == index.end()) continue;
            const float up = toRoot(it->second);
            if (up >= 0) chain[i] = up + glm::length(joint[i] - joint[it->second]);
            break;
        }
        return chain[i];
    };

    // The shadow's stand-in too, so that culling for the shadow pass never drops what it casts.
    float reach = 0;
    for (const Mesh* mesh : {static_cast<const Mesh*>(mesh_.get()), shadow}) {
        if (!mesh) continue;
        const auto& v = mesh->vertices();
        const auto& b = mesh->boneIndices();
        for (std::size_t k = 0; k < v.size(); ++k) {
            const std::size_t bone = k < b.size() ? b[k] : 0;
            const float up = bone < n ? toRoot(bone) : -1.f;
            if (up < 0) return;  // a vertex that does not follow the root: no bound
            // Joints may turn any way, so the straight-line worst case is summed: a vertex 0.2
            // from a joint whose chain is 0.8 can get 1.0 away.
            reach = std::max(reach, up + glm::length(v[k] - joint[bone]));
        }
    }
    reach_ = reach;
}

Bounds SkinnedMeshRenderer::PosedBounds() const {
    if (!mesh_ || mesh_->vertexCount() == 0) return {transform()->position(), {0, 0, 0}};
    if (bones.empty()) return mesh_->bounds().Transformed(transform()->localToWorldMatrix());
    RefreshBoneBounds();
    const std::vector<Matrix4>& palette = BonePalette();
    Bounds out;
    bool any = false;
    for (std::size_t i = 0; i < boneBounds_.size(); ++i) {
        // A bone that no vertex names holds only a default box, which would stretch the result.
        if (!boneUsed_[i]) continue;
        const Bounds w = boneBounds_[i].Transformed(i < palette.size() ? palette[i] : BoneMatrix(i));
        if (!any)
            out = w;
        else
            out.Encapsulate(w);
        any = true;
    }
    return out;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_ || mesh_->vertexCount() == 0 || bones.empty()) return PosedBounds();
    RefreshReach();
    // The reach is cached, so the root itself may be gone by now; then the posed box answers.
    const Transform* root = reach_ >= 0 ? bones[reachRoot_].get() : nullptr;
    if (!root) return PosedBounds();
    const Matrix4& world = root->localToWorldMatrix();
    const auto& bind = mesh_->bindposes();
    // The reach is in mesh units, so the scale comes from the whole way from mesh to world, bind
    // pose included.
    const float scale = MaxScale(reachRoot_ < bind.size() ? world * bind[reachRoot_] : world);
    // The same extent on each axis holds however the skeleton turns. A reach of 1 at scale 2 gives
    // 2 * 1.15 + 0.05 = 2.35.
    return {Vector3(world[3]), Vector3(reach_ * scale * kReachSlack + kReachPad)};
}

}  // namespace engine
