/*
 * Converts between Euler degrees and quaternions. Both directions rely on the same order, R = Ry *
 * Rx * Rz, so changing it in one means deriving the other again.
 */
#include "engine/math/Rotation.h"

#include <cmath>

namespace engine {

Quaternion EulerToQuaternion(const Vector3& e) {
    const Vector3 r = glm::radians(e);
    const Quaternion qx = glm::angleAxis(r.x, axis::Right);
    const Quaternion qy = glm::angleAxis(r.y, axis::Up);
    const Quaternion qz = glm::angleAxis(r.z, axis::Forward);
    // The rightmost factor acts first, so the roll is applied before pitch and yaw.
    return glm::normalize(qy * qx * qz);
}

float WrapAngle360(float d) {
    // fmod keeps the sign of d: -30 stays -30 and becomes 330 below.
    float w = std::fmod(d, 360.f);
    if (w < 0) w += 360.f;
    // A tiny negative w plus 360 can round to exactly 360, which must become 0.
    if (w >= 360.f) w -= 360.f;
    return w;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are m[column][row].
    const Matrix3 m = glm::mat3_cast(glm::normalize(q));
    // This element equals -sin(x), hence the sign in asin below.
    const float r12 = m[2][1];
    float x, y, z;
    if (std::fabs(r12) < 0.9999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z fixed at 0 these elements are sin(y) and cos(y).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapAngle360(glm::degrees(x)), WrapAngle360(glm::degrees(y)), WrapAngle360(glm::degrees(z))};
}

}  // namespace engine
