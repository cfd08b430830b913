#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// Euler angles in degrees, applied Z first, then X, then Y (yaw last, about world up).
// A positive yaw turns clockwise seen from above in our left-handed world.
Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
// Read back in [0, 360) per axis.
Vector3 QuaternionToEuler(const Quaternion& q);
// Wraps an angle in degrees into [0, 360).
float WrapAngle360(float degrees);

}  // namespace engine
