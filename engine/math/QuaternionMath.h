#pragma once

#include "engine/math/MathTypes.h"

namespace engine::Quat {

inline Quaternion Identity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }

// Degrees; Z first, then X, then Y.
Quaternion Euler(const Vector3& eulerDegrees);
Quaternion Euler(float x, float y, float z);
// Degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// Turn of `degrees` about `axis` (positive about +Y turns +Z towards +X). A zero axis gives identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);

// The rotation whose +Z looks along forward and whose +Y leans toward up.
// A zero forward gives identity; an up parallel to forward falls back to the shortest turn from +Z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = axis::Up);
// Shortest rotation taking the direction `from` onto `to`; identity if either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Shortest-path interpolation; t is clamped to [0, 1] except in the Unclamped forms.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation: cheaper, not constant speed.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegreesDelta; never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);

}  // namespace engine::Quat
