#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/mesh/Bounds.h"

namespace engine {

// Triangle mesh data, shared by reference between filters and renderers. The renderer keeps its
// GPU copy in step through version(), so a mesh can be rebuilt every frame.
// Winding: seen from outside, a front face runs clockwise (left-handed world), which makes
// cross(b - a, c - a) point out of the face.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") { return std::make_shared<Mesh>(std::move(name)); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Clears every array; the mesh keeps its name.
    void Clear();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    // Bone index per vertex (rigid skinning) and the bind pose of each bone (world to bone at bind time).
    const std::vector<std::uint16_t>& boneIndices() const { return boneIndices_; }
    const std::vector<Matrix4>& bindposes() const { return bindposes_; }

    // Setting vertices recomputes the bounds. Other arrays must be empty or match the vertex count.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    void SetBoneIndices(std::vector<std::uint16_t> bones);
    void SetBindposes(std::vector<Matrix4> bindposes);

    // Triangles of one sub-mesh (three indices each). Bad input (a count not divisible by three,
    // an index past the vertices) is logged and leaves the sub-mesh unchanged.
    bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    const std::vector<std::uint32_t>& triangles(int subMesh = 0) const;
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    std::size_t vertexCount() const { return vertices_.size(); }
    // Indices over all sub-meshes.
    std::size_t indexCount() const;

    // Smooth normals from the faces around each vertex, weighted by face area.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Changes whenever any array changes. uid() tells meshes apart for the whole run.
    std::uint64_t version() const { return version_; }
    std::uint64_t uid() const { return uid_; }

    // True when every array the vertex count governs is empty or of that count.
    bool IsConsistent() const;

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint16_t> boneIndices_;
    std::vector<Matrix4> bindposes_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t uid_;
};

}  // namespace engine
