#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Where a camera is, where it looks and its lens: what virtual cameras produce and brains blend.
struct CameraPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    float orthographicSize = 5;
};

// t = 0 gives a, t = 1 gives b; rotations take the short way.
CameraPose Interpolate(const CameraPose& a, const CameraPose& b, float t);

}  // namespace engine
