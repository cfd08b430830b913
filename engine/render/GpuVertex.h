#pragma once

#include <cstdint>

#include "engine/render/Gl.h"

namespace engine {

// The one vertex layout of every draw: position, normal, uv, colour (bytes), bone index.
struct GpuVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    std::uint8_t r, g, b, a;
    float bone;
};
static_assert(sizeof(GpuVertex) == 40, "tightly packed");

namespace gpu {
// Attribute locations shared by all shaders.
inline constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kBone = 4;
// Sets up the attribute pointers of the bound VAO for the bound GL_ARRAY_BUFFER.
void DescribeVertexLayout();
std::uint8_t ToByte(float v);
}  // namespace gpu

}  // namespace engine
