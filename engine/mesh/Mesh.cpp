/*
 * Holds the vertex arrays and per-sub-mesh index lists, and keeps the bounds and version number in
 * step with them. Setters replace a whole array and then call Touch, which is how a change becomes
 * visible through version(). Vertices go in first, because SetTriangles checks indices against the
 * current vertex count and RecalculateNormals reads both.
 */
#include "engine/mesh/Mesh.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// Both constructors draw from this counter, so a copy never shares its source's uid.
std::uint64_t g_nextMeshUid = 1;
}

Mesh::Mesh(std::string name) : name_(std::move(name)), subMeshes_(1), uid_(g_nextMeshUid++) {}

// version_ is not copied and starts again at 1; the new uid tells the copy apart from a source
// with the same version.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      boneIndices_(other.boneIndices_),
      bindposes_(other.bindposes_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_),
      uid_(g_nextMeshUid++) {}

// One empty sub-mesh remains, so the count never falls below 1. The version moves on rather than
// resetting.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    boneIndices_.clear();
    bindposes_.clear();
    subMeshes_.assign(1, {});
    bounds_ = {};
    Touch();
}

// Existing triangles are not checked again here. After shrinking the array, replace them before
// RecalculateNormals, which indexes vertices_ directly.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch();
}

void Mesh::SetBoneIndices(std::vector<std::uint16_t> bones) {
    boneIndices_ = std::move(bones);
    Touch();
}

void Mesh::SetBindposes(std::vector<Matrix4> bindposes) {
    bindposes_ = std::move(bindposes);
    Touch();
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) {
        Log::Error("Mesh '", name_, "': sub-mesh ", subMesh, " does not exist");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh '", name_, "': ", indices.size(), " indices is not a whole number of triangles");
        return false;
    }
    // All checks come before the first change, so a rejected list leaves the mesh and its version
    // as they were.
    for (std::uint32_t i : indices)
        if (i >= vertices_.size()) {
            Log::Error("Mesh '", name_, "': index ", i, " is past the ", vertices_.size(), " vertices");
            return false;
        }
    // Sub-meshes skipped over are left empty: setting 2 on a new mesh creates 1 as well.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

// Out-of-range requests get a static empty list, so the returned reference stays valid.
const std::vector<std::uint32_t>& Mesh::triangles(int subMesh) const {
    static const std::vector<std::uint32_t> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
    Touch();
}

std::size_t Mesh::indexCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

// Sums run over all sub-meshes before normalising, so a vertex shared between two of them is
// smoothed across both.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0));
    for (const auto& tris : subMeshes_)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3& a = vertices_[tris[i]];
            const Vector3& b = vertices_[tris[i + 1]];
            const Vector3& c = vertices_[tris[i + 2]];
            // Unnormalised: the length is twice the area, so big faces weigh more.
            const Vector3 face = glm::cross(b - a, c - a);
            n[tris[i]] += face;
            n[tris[i + 1]] += face;
            n[tris[i + 2]] += face;
        }
    for (auto& v : n) {
        const float len = glm::length(v);
        // Vertices with no face, or whose faces cancel out, point up instead of dividing by zero.
        v = len > 1e-12f ? v / len : Vector3(0, 1, 0);
    }
    normals_ = std::move(n);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

// bindposes_ is not tested because it is sized by bones, not vertices.
bool Mesh::IsConsistent() const {
    const std::size_t n = vertices_.size();
    auto ok = [n](std::size_t size) { return size == 0 || size == n; };
    return ok(normals_.size()) && ok(uv_.size()) && ok(colors_.size()) && ok(boneIndices_.size());
}

}  // namespace engine
