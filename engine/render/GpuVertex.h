#pragma once

#include <cstddef>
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

// Per-instance data of an instanced draw: the model matrix, the normal matrix (three columns), the
// base colour and, for skinned meshes, where the instance's bone palette starts (in bones).
struct GpuInstance {
    float model[16];
    float normal[12];
    float color[4];
    float palette[4];
};
static_assert(sizeof(GpuInstance) == 144, "tightly packed");

namespace gpu {
// Attribute locations shared by all shaders.
inline constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kBone = 4;
inline constexpr GLuint kInstanceModel = 5, kInstanceNormal = 9, kInstanceColor = 12, kInstancePalette = 13;
// Sets up the attribute pointers of the bound VAO for the bound GL_ARRAY_BUFFER.
void DescribeVertexLayout();
// Points the bound VAO's instance attributes at `buffer` (one GpuInstance per instance).
void DescribeInstanceLayout(GLuint buffer);
std::uint8_t ToByte(float v);
// Fills the buffer bound to `target` through fresh storage. Writing a store of the same size in place
// makes the driver wait until every queued draw that reads the old contents has finished.
void Refill(GLenum target, std::size_t bytes, const void* data);
}  // namespace gpu

}  // namespace engine
