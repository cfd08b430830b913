#include "engine/mesh/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromClipMatrix(const Matrix4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&m](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    Frustum f;
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& p : f.planes) {
        const float len = glm::length(Vector3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const auto& p : planes) {
        const Vector3 n(p);
        // Distance of the box's most inward corner; all of the box is outside when even that is behind.
        const float reach = std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
        if (glm::dot(n, b.center) + p.w + reach < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const Vector3& pt) const {
    for (const auto& p : planes)
        if (glm::dot(Vector3(p), pt) + p.w < 0) return false;
    return true;
}

}  // namespace engine
