#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/mesh/Bounds.h"

namespace engine {

// The six planes of a view volume, taken from a clip matrix (projection times view) with the
// usual -w..w clip box. Plane normals point inward.
struct Frustum {
    std::array<Vector4, 6> planes{};

    static Frustum FromClipMatrix(const Matrix4& clip);
    // Conservative: true when the box is inside or crosses the volume.
    bool Intersects(const Bounds& b) const;
    bool Contains(const Vector3& p) const;
};

}  // namespace engine
