#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

namespace Vec3 {

// Below this length a vector counts as zero.
inline constexpr float kEpsilon = 1e-5f;

float Distance(const Vector3& a, const Vector3& b);
float SqrDistance(const Vector3& a, const Vector3& b);
// Unit vector, or zero when the length is at most kEpsilon.
Vector3 Normalized(const Vector3& v);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// t is clamped to [0, 1].
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Turns the direction and lerps the length; t is clamped to [0, 1].
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Never passes the target.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// Critically damped spring; a deltaTime of zero or less changes nothing.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime);

// Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Unsigned angle with the sign of a turn about `axis` (the sign Quat::AngleAxis uses):
// about +Y, +Z to +X is +90, clockwise seen from above like a positive yaw.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

}  // namespace Vec3

namespace Vec2 {

float Distance(const Vector2& a, const Vector2& b);
// Unit vector, or zero when the length is at most 1e-5.
Vector2 Normalized(const Vector2& v);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
// t is clamped to [0, 1].
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);

}  // namespace Vec2

}  // namespace engine
