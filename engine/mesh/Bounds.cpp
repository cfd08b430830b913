/*
 * Merges boxes through their min and max corners, and tests or transforms them through centre and
 * half sizes.
 */
#include "engine/mesh/Bounds.h"

#include <cmath>

namespace engine {

void Bounds::Encapsulate(const Vector3& p) {
    Encapsulate(Bounds{p, {0, 0, 0}});
}

// A default box is a point at the origin, not an empty one: adding (4, 0, 0) gives centre 2 and
// extent 2 on x.
void Bounds::Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 d = glm::abs(b.center - center);
    const Vector3 e = extents + b.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    // Centre moves with the matrix; the extents grow by the absolute values of its linear part.
    const Vector3 c = Vector3(m * Vector4(center, 1.f));
    Vector3 e{0, 0, 0};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
    return {c, e};
}

}  // namespace engine
