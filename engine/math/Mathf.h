#pragma once

#include <limits>
#include <numbers>
#include <type_traits>

namespace engine::Mathf {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The value's type decides, so Clamp(speed, 0, 1) clamps a float.
template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float Clamp01(float value);

// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerps degrees the short way round.
float LerpAngle(float a, float b, float t);

// Never passes the target; a negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference target - current, in (-180, 180].
float DeltaAngle(float current, float target);

// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// Hermite-smoothed interpolation from `from` to `to`; t is clamped.
float SmoothStep(float from, float to, float t);

// Critically damped spring towards target; velocity is carried between calls.
// A deltaTime of zero or less leaves both current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Equal within a relative tolerance of 1e-6 (or a tiny absolute one near zero).
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float f);

// Round half to even in single precision. Integer results saturate at the int range; NaN gives 0.
float Round(float f);
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// Remainder with the sign of the modulus: in [0, modulus) for a positive one; 0 when modulus is 0.
int Mod(int value, int modulus);

}  // namespace engine::Mathf
