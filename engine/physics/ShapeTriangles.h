#pragma once

// Triangle outlines of the primitive shapes, for navigation meshes and debugging. Internal to engine/physics.
// Indices count from the first vertex each call appends; faces point outward (cross(b - a, c - a)).
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine::shapes {

void AppendBox(const Vector3& center, const Vector3& size, std::vector<Vector3>& v, std::vector<std::uint32_t>& i);
void AppendSphere(const Vector3& center, float radius, std::vector<Vector3>& v, std::vector<std::uint32_t>& i);
// axis 0, 1, 2 = X, Y, Z; height counts the caps.
void AppendCapsule(const Vector3& center, float radius, float height, int axis, std::vector<Vector3>& v,
                   std::vector<std::uint32_t>& i);
void AppendCylinder(const Vector3& center, float radius, float height, int axis, std::vector<Vector3>& v,
                    std::vector<std::uint32_t>& i);

}  // namespace engine::shapes
