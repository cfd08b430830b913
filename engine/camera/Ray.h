#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// A half-line; direction is unit length when made by a camera.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
