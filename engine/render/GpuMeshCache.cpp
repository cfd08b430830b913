/*
 * Mirrors CPU meshes in GL vertex arrays and buffers, keyed by mesh uid. Get compares versions and
 * calls Upload when they differ; Upload checks the mesh, joins its sub-meshes into one index list
 * and interleaves the attributes. A mesh that fails keeps its entry but is marked unusable, so Get
 * returns null for it. Uploading and freeing both need the GL context to be current.
 */
#include "engine/render/GpuMeshCache.h"

#include "engine/core/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/GpuVertex.h"

namespace engine {

const GpuMeshCache::Entry* GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    // Creates an entry with version 0 for a new uid, so mesh versions must start above 0 to
    // trigger the first upload. References into an unordered_map survive rehashing, so the
    // returned pointer holds until Collect or Release erases the entry.
    Entry& e = entries_[mesh->uid()];
    if (e.version != mesh->version()) {
        e.mesh = mesh;
        Upload(*mesh, e);
    }
    return e.usable ? &e : nullptr;
}

void GpuMeshCache::Upload(const Mesh& mesh, Entry& e) {
    ++uploads_;
    // Recorded before the checks, so that a broken mesh is not examined and logged again on each
    // Get.
    e.version = mesh.version();
    e.usable = false;
    e.subMeshes.clear();
    const std::size_t n = mesh.vertexCount();
    if (n == 0 || mesh.indexCount() == 0) return;
    if (!mesh.IsConsistent()) {
        Log::Error("Renderer: mesh '", mesh.name(), "' has arrays that do not match its ", n, " vertices; not drawn");
        return;
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.indexCount());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.triangles(s);
        for (std::uint32_t i : tris)
            if (i >= n) {
                Log::Error("Renderer: mesh '", mesh.name(), "' has index ", i, " past its ", n, " vertices; not drawn");
                return;
            }
        // Taken before the insert, while the size is still the first index: sub-meshes of 6 and 3
        // indices become (0, 6) and (6, 3).
        e.subMeshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(tris.size()));
        indices.insert(indices.end(), tris.begin(), tris.end());
    }

    std::vector<GpuVertex> verts(n);
    const auto& p = mesh.vertices();
    const auto& nr = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& col = mesh.colors();
    const auto& bones = mesh.boneIndices();
    for (std::size_t i = 0; i < n; ++i) {
        GpuVertex& v = verts[i];
        v.px = p[i].x, v.py = p[i].y, v.pz = p[i].z;
        // The layout has no optional attributes, so empty arrays are filled with an up normal,
        // zero uv, white and bone 0.
        const Vector3 nn = nr.empty() ? Vector3(0, 1, 0) : nr[i];
        v.nx = nn.x, v.ny = nn.y, v.nz = nn.z;
        v.u = uv.empty() ? 0.f : uv[i].x;
        v.v = uv.empty() ? 0.f : uv[i].y;
        const Color c = col.empty() ? Color::White() : col[i];
        v.r = gpu::ToByte(c.r), v.g = gpu::ToByte(c.g), v.b = gpu::ToByte(c.b), v.a = gpu::ToByte(c.a);
        v.bone = bones.empty() ? 0.f : static_cast<float>(bones[i]);
    }

    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ebo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        gpu::DescribeVertexLayout();
        // Done only when the vertex array is created, so the instance buffer must be set before a
        // mesh's first upload.
        if (instanceBuffer_) gpu::DescribeInstanceLayout(instanceBuffer_);
        // DescribeInstanceLayout leaves the instance buffer bound; without this the glBufferData
        // below would overwrite the instances with vertices.
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
    } else {
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GpuVertex)), verts.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    // The vertex array remembers its element buffer, so it is unbound before other code binds a
    // different one.
    glBindVertexArray(0);
    e.usable = true;
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Entry& e = it->second;
            if (e.vao) glDeleteVertexArrays(1, &e.vao);
            if (e.vbo) glDeleteBuffers(1, &e.vbo);
            if (e.ebo) glDeleteBuffers(1, &e.ebo);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuMeshCache::Release() {
    for (auto& [id, e] : entries_) {
        if (e.vao) glDeleteVertexArrays(1, &e.vao);
        if (e.vbo) glDeleteBuffers(1, &e.vbo);
        if (e.ebo) glDeleteBuffers(1, &e.ebo);
    }
    // Leaves nothing to free, so the destructor may run after an explicit Release.
    entries_.clear();
}

}  // namespace engine
