#pragma once

#include <cmath>

#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"

namespace engine {

// Shortest-way blend of two rotations. Close ones (under about 36 degrees apart, as neighbouring keys
// and most cross-fades are) take a normalised lerp, within a fifth of a degree of the slerp and far cheaper.
inline Quaternion BlendRotation(const Quaternion& a, const Quaternion& b, float t) {
    const float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d > 0.95f || d < -0.95f) {
        const float u = 1.f - t, v = d < 0 ? -t : t;
        const float w = u * a.w + v * b.w, x = u * a.x + v * b.x, y = u * a.y + v * b.y, z = u * a.z + v * b.z;
        const float inv = 1.f / std::sqrt(w * w + x * x + y * y + z * z);
        return Quaternion(w * inv, x * inv, y * inv, z * inv);
    }
    return Quat::SlerpUnclamped(a, d < 0 ? -b : b, t);
}

}  // namespace engine
