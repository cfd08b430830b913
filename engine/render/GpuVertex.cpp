/*
 * Tells OpenGL how GpuVertex and GpuInstance lie in memory, and refills streamed buffers. Both
 * layout functions write into whichever vertex array is bound. The vertex one reads from the array
 * buffer already bound, whereas the instance one binds its own and leaves it bound, so a caller
 * that goes on to fill vertices must rebind.
 */
#include "engine/render/GpuVertex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::gpu {

void DescribeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    // While an array buffer is bound, GL takes the pointer argument as a byte offset into it.
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, px)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, nx)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, r)));
    glEnableVertexAttribArray(kBone);
    glVertexAttribPointer(kBone, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, bone)));
}

void DescribeInstanceLayout(GLuint buffer) {
    const auto stride = static_cast<GLsizei>(sizeof(GpuInstance));
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A matrix attribute takes one location per column: i = 2 is location 7, at byte 32.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kInstanceModel + i);
        glVertexAttribPointer(kInstanceModel + i, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuInstance, model) + i * 16));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(kInstanceModel + i, 1);
    }
    // Each normal column is padded to four floats, so column 1 sits at location 10, byte 64 + 16 =
    // 80.
    for (GLuint i = 0; i < 3; ++i) {
        glEnableVertexAttribArray(kInstanceNormal + i);
        glVertexAttribPointer(kInstanceNormal + i, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuInstance, normal) + i * 16));
        glVertexAttribDivisor(kInstanceNormal + i, 1);
    }
    glEnableVertexAttribArray(kInstanceColor);
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuInstance, color)));
    glVertexAttribDivisor(kInstanceColor, 1);
    glEnableVertexAttribArray(kInstancePalette);
    glVertexAttribPointer(kInstancePalette, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(GpuInstance, palette)));
    glVertexAttribDivisor(kInstancePalette, 1);
}

void Refill(GLenum target, std::size_t bytes, const void* data) {
    const auto size = static_cast<GLsizeiptr>(bytes);
    // No data first: the driver hands out new storage instead of rewriting what draws still read.
    glBufferData(target, size, nullptr, GL_STREAM_DRAW);
    // Nothing of the old contents survives, so data must cover all the bytes.
    glBufferSubData(target, 0, size, data);
}

// Clamping first keeps 1.2 at 255 instead of wrapping round; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace engine::gpu
