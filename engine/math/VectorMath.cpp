/*
 * Vector helpers for distance, interpolation, stepping, damping, angles and projection, with a
 * smaller set for two dimensions. Clamped forms limit t and pass on to their Unclamped partner.
 * Lengths and angles too small to divide by are caught first and get a plain fallback. No state is
 * kept here; SmoothDamp updates the velocity its caller owns.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace Vec3 {

float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }

// Skips the square root, so compare the result with a squared distance.
float SqrDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    return glm::dot(d, d);
}

// Too short a vector yields exactly zero instead of NaN, so callers can test for the zero vector
// to detect a missing direction.
Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : Vector3(0.f);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = glm::dot(v, v);
    // A zero vector leaves here, so the root below is never zero; an infinite maxLength also
    // returns v unchanged.
    if (sqr <= maxLength * maxLength) return v;
    // (3, 4, 0) limited to 2 is scaled by 2 / 5 to (1.2, 1.6, 0).
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Turns the direction and blends the length separately: halfway from (2, 0, 0) to (0, 4, 0) is a
// vector of length 3 at 45 degrees.
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector without length has no direction to turn, so blend linearly.
    if (lengthA <= kEpsilon || lengthB <= kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Rounding can push the dot product of unit vectors just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(dirA, dirB), -1.f, 1.f);
    const float angle = std::acos(cosine);
    const float length = lengthA + (lengthB - lengthA) * t;
    // Nearly parallel directions give no dependable turn axis, and there is practically nothing to
    // turn.
    if (angle < 1e-6f) return dirA * length;

    Vector3 axisOfTurn = glm::cross(dirA, dirB);
    if (glm::length(axisOfTurn) <= kEpsilon) {
        // Opposite directions: any perpendicular axis will do.
        axisOfTurn = glm::cross(dirA, std::fabs(dirA.x) < 0.9f ? axis::Right : axis::Up);
    }
    // The cross product's length is the sine of the angle, not 1, so it must be normalised first.
    const Quaternion turn = glm::angleAxis(angle * t, glm::normalize(axisOfTurn));
    return (turn * dirA) * length;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDistanceDelta is negative: the first test then fails and the
    // division below would be by zero.
    if (distance <= maxDistanceDelta || distance == 0.f) return target;
    return current + delta / distance * maxDistanceDelta;
}

// The same damped spring as Mathf::SmoothDamp, run on whole vectors so that the speed limit and
// the overshoot test do not depend on the axes.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    // Leaves velocity untouched; written this way the test also catches a NaN deltaTime.
    if (!(deltaTime > 0.f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits the length, not each component, so the pull keeps its direction.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 originalTarget = target;
    const Vector3 clampedTarget = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.f) {
        // A positive dot product means the output lies beyond the target as seen from current, so
        // stop there at rest.
        output = originalTarget;
        velocity = Vector3(0.f);
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    // An infinite speed makes the length limit a no-op.
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // Avoids dividing by zero when either vector has almost no length; the angle is then 0.
    if (denominator < 1e-15f) return 0.f;
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // The axis only picks the sign: from +X to +Y about +Z is 90, about -Z it is -90. A zero dot
    // product keeps the angle positive.
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -angle : angle;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = glm::dot(onNormal, onNormal);
    if (sqr < 1e-15f) return Vector3(0.f);
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) is
    // 6 / 4 = 1.5 times it, (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

// With a near-zero normal Project returns zero, so v comes back unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

}  // namespace Vec3

namespace Vec2 {

float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }

// Shares the threshold of the three-dimensional version, so both treat the same lengths as zero.
Vector2 Normalized(const Vector2& v) {
    const float length = glm::length(v);
    return length > Vec3::kEpsilon ? v / length : Vector2(0.f);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = glm::dot(v, v);
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = glm::length(delta);
    // Returning target itself ends the motion exactly, with no rounding left over.
    if (distance <= maxDistanceDelta || distance == 0.f) return target;
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace Vec2

}  // namespace engine
