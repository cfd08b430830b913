#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {

class Mesh;

// GPU copies of meshes, uploaded on first use and again whenever the mesh's version changes.
// Buffers of meshes that no longer exist are freed by Collect().
class GpuMeshCache {
public:
    struct Entry {
        GLuint vao = 0, vbo = 0, ebo = 0;
        // (first index, count) per sub-mesh.
        std::vector<std::pair<GLsizei, GLsizei>> subMeshes;
        std::uint64_t version = 0;
        bool usable = false;
        std::weak_ptr<const Mesh> mesh;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache() { Release(); }
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null when the mesh is empty or broken (the fault is logged once per version).
    const Entry* Get(const std::shared_ptr<const Mesh>& mesh);
    void Collect();
    void Release();
    std::size_t size() const { return entries_.size(); }
    // How many times a mesh was uploaded, since the start.
    std::uint64_t uploads() const { return uploads_; }
    // Every mesh's vertex array also reads per-instance data from this buffer (never empty).
    void SetInstanceBuffer(GLuint buffer) { instanceBuffer_ = buffer; }

private:
    void Upload(const Mesh& mesh, Entry& e);
    std::unordered_map<std::uint64_t, Entry> entries_;
    GLuint instanceBuffer_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
