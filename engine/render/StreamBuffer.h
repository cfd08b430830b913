#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GpuVertex.h"

namespace engine {

// Geometry rebuilt on the CPU every frame (ribbons, particles, text quads, UI): upload once,
// then draw ranges of it.
class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer() { Release(); }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void Upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices);
    // Triangles from indices [first, first + count) of the last upload.
    void Draw(std::size_t first, std::size_t count) const;
    void Release();

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace engine
