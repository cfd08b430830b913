/*
 * Builds, blends and compares rotations. Euler conversion is delegated to the functions of
 * Rotation.h, and directions are normalised through Vec3::Normalized, whose zero result marks a
 * direction too short to use. Since q and -q are the same rotation, the blends flip one end when
 * needed, and Angle ignores the sign of w.
 */
#include "engine/math/QuaternionMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"

namespace engine::Quat {

Quaternion Euler(const Vector3& eulerDegrees) { return EulerToQuaternion(eulerDegrees); }

Quaternion Euler(float x, float y, float z) { return EulerToQuaternion({x, y, z}); }

Vector3 EulerAngles(const Quaternion& q) { return QuaternionToEuler(q); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    // angleAxis needs a unit axis; any other length would give a quaternion that is not a pure
    // rotation.
    const Vector3 unit = Vec3::Normalized(axis);
    if (unit == Vector3(0.f)) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Vec3::Normalized(forward);
    if (z == Vector3(0.f)) return Identity();
    // Cross order matters: up +Y with forward +Z gives x = +X, so the default directions yield
    // identity.
    const Vector3 x = Vec3::Normalized(glm::cross(up, z));
    if (x == Vector3(0.f)) return FromToRotation(axis::Forward, z);
    // z and x are already unit and perpendicular, so y needs no normalising.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(Matrix3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalized(from);
    const Vector3 b = Vec3::Normalized(to);
    if (a == Vector3(0.f) || b == Vector3(0.f)) return Identity();
    const float cosine = glm::dot(a, b);
    // Near 180 degrees both 1 + cosine and the cross product approach zero, leaving nothing
    // reliable to normalise.
    if (cosine < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to a.
        const Vector3 perpendicular = Vec3::Normalized(glm::cross(std::fabs(a.x) < 0.9f ? axis::Right : axis::Up, a));
        // w is the cosine of half the angle, and half of 180 degrees gives 0.
        return Quaternion(0.f, perpendicular.x, perpendicular.y, perpendicular.z);
    }
    const Vector3 c = glm::cross(a, b);
    // (1 + cos, sin * axis) points along the half-angle quaternion: at 90 degrees it is (1, axis),
    // which normalises to 0.707 in both parts.
    return glm::normalize(Quaternion(1.f + cosine, c.x, c.y, c.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Expects unit quaternions, since the dot product is read as a cosine.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = glm::dot(a, b);
    if (cosine < 0.f) {
        end = -b;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below nears zero and the division loses precision; a
    // linear blend is practically the same there.
    if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
    const float angle = std::acos(std::min(cosine, 1.f));
    const float sine = std::sin(angle);
    const float wa = std::sin((1.f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return glm::normalize(a * wa + end * wb);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion end = glm::dot(a, b) < 0.f ? -b : b;
    const Quaternion mixed = a * (1.f - t) + end * t;
    const float length = glm::length(mixed);
    // Opposing terms can cancel for t outside [0, 1], so a vanishing length falls back to
    // identity.
    return length > 1e-12f ? mixed / length : Identity();
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return to;
    // The step becomes a fraction of the arc: 30 degrees of a 90 degree gap is t = 1/3. The early
    // return above keeps the divisor from being zero.
    return SlerpUnclamped(from, to, std::min(1.f, maxDegreesDelta / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation stays precise for tiny angles, where acos of the dot does not.
    const Quaternion relative = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float sine = glm::length(Vector3(relative.x, relative.y, relative.z));
    // The quaternion holds the half angle, hence the factor 2; fabs keeps the result within 180
    // degrees.
    return 2.f * std::atan2(sine, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

}  // namespace engine::Quat
