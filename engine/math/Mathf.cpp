/*
 * Scalar helpers for interpolation, angles in degrees, wrapping, damping and conversion to int.
 * The angle functions build on each other: Repeat wraps, DeltaAngle turns that into the short way
 * round, and LerpAngle and MoveTowardsAngle step along it. No state is kept here; SmoothDamp hands
 * its velocity back through the caller's reference.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Also works for a > b: InverseLerp(10, 0, 4) is -6 / -10 = 0.6.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.f;
    return Clamp01((value - a) / (b - a));
}

// The result is not wrapped: from 350 to 10 at t = 0.5 it is 350 + 20 * 0.5 = 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // With a negative maxDelta this test cannot hold, so the call falls through and steps away
    // from the target.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float DeltaAngle(float current, float target) {
    // From 10 to 350 Repeat gives 340, which the next line turns into -20.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

float Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    // Floor rather than truncation makes negative t wrap upwards: Repeat(-30, 360) is -30 + 360 =
    // 330. The clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    // One full cycle is there and back, hence twice the length: t = 5 with length 3 stays 5 and
    // gives 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.f - 2.f * t);
    return from + (to - from) * t;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    // The speed limit works by pulling towards a nearer target, at most maxSpeed * smoothTime
    // away.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.f) == (output > originalTarget)) {
        output = originalTarget;
        // The output was just set to the target, so the velocity comes out as zero and the spring
        // rests.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.f);
    // The absolute floor in the tolerance lets two zeros pass this strict comparison.
    return std::fabs(b - a) < tolerance;
}

float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

float Round(float f) { return std::nearbyint(f); }

namespace {
// A float outside the int range (or NaN) must not reach static_cast: that is undefined.
int ToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // 2^31 is exactly representable as a float while the largest int is not, so the bound is
    // tested with >=.
    if (whole >= 2147483648.f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace

int RoundToInt(float f) { return ToInt(std::nearbyint(f)); }

int FloorToInt(float f) { return ToInt(std::floor(f)); }

int CeilToInt(float f) { return ToInt(std::ceil(f)); }

int Mod(int value, int modulus) {
    if (modulus == 0) return 0;
    const int r = value % modulus;
    // C++ remainders take the sign of value, so a mismatch is moved by one modulus: Mod(-1, 5) is
    // -1 + 5 = 4.
    return (r != 0 && ((r < 0) != (modulus < 0))) ? r + modulus : r;
}

}  // namespace engine::Mathf
