/*
 * Keeps one vertex array with a vertex and an index buffer, refilled by each Upload and drawn in
 * index ranges. The GL objects are created at the first Upload, and again after a Release; until
 * then Draw does nothing.
 */
#include "engine/render/StreamBuffer.h"

namespace engine {

void StreamBuffer::Upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        gpu::DescribeVertexLayout();
        // The vertex array remembers its index buffer, so the other branch need not bind it again.
        // The GL_ARRAY_BUFFER binding is not remembered.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    } else {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    gpu::Refill(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data());
    gpu::Refill(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data());
}

void StreamBuffer::Draw(std::size_t first, std::size_t count) const {
    if (!vao_ || count == 0) return;
    glBindVertexArray(vao_);
    // GL wants a byte offset here: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

void StreamBuffer::Release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    vao_ = vbo_ = ebo_ = 0;
}

}  // namespace engine
