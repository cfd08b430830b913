/*
 * Turns linear progress into eased progress. Evaluate is the way in: it settles both ends and NaN
 * itself, so Curve and the elastic and bounce helpers behind it see only t strictly between 0 and
 * 1. Apart from InOutSine, the in-out cases change formula at t = 0.5, where both halves meet at
 * 0.5. No state is shared, so a result depends on the arguments alone.
 */
#include "engine/math/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. This works because n = d * d: the first arc reaches n / (d * d) = 1 at t = 1 / d, and
// the second, half as wide on each side, gives 0.25 + 0.75 = 1 at both of its edges. Changing n or
// d alone opens gaps between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays OutBounce backwards in both time and value, so the small bounces come first.
float InBounce(float t) { return 1.f - OutBounce(1.f - t); }

// Amplitudes below 1 cannot reach the end points, so they count as 1.
struct Elastic {
    // Peak height of the sine before the exponential envelope scales it.
    float amplitude;
    // Offset in t that lines the sine up with the curve's fixed end.
    float shift;
};

// The shift solves amplitude * sin(shift * 2π / period) = 1, which makes the curves meet their end
// value. Amplitude 1 gives asin(1) = π / 2 and so period / 4, the same as the first branch; below
// 1 the asin argument would exceed 1 and yield NaN.
Elastic ElasticShape(float amplitude, float period) {
    if (amplitude < 1.f) return {1.f, period / 4.f};
    return {amplitude, period / kTwoPi * std::asin(1.f / amplitude)};
}

// At t = 1 the envelope is 1 and the sine is -1 / amplitude, so the result is 1 for any amplitude.
float InElastic(float t, float amplitude, float period) {
    if (period == 0.f) period = 0.3f;
    const Elastic e = ElasticShape(amplitude, period);
    t -= 1.f;
    return -(e.amplitude * std::exp2(10.f * t) * std::sin((t - e.shift) * kTwoPi / period));
}

// Starts at -1 + 1 = 0 and swings around 1 while the envelope halves every 0.1 of t. At t = 1 the
// envelope is still 2^-10, so the exact end value comes from Evaluate.
float OutElastic(float t, float amplitude, float period) {
    if (period == 0.f) period = 0.3f;
    const Elastic e = ElasticShape(amplitude, period);
    return e.amplitude * std::exp2(-10.f * t) * std::sin((t - e.shift) * kTwoPi / period) + 1.f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period == 0.f) period = 0.45f;
    const Elastic e = ElasticShape(amplitude, period);
    // Maps t to [-1, 1), so the midpoint is 0. Both formulas give 0.5 there, which keeps the join
    // continuous.
    t = t * 2.f - 1.f;
    if (t < 0.f) return -0.5f * (e.amplitude * std::exp2(10.f * t) * std::sin((t - e.shift) * kTwoPi / period));
    return e.amplitude * std::exp2(-10.f * t) * std::sin((t - e.shift) * kTwoPi / period) * 0.5f + 1.f;
}

// The back eases take s as overshoot and the elastic eases as amplitude; the other cases ignore s
// and period.
float Curve(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);

        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);

        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { const float u = 1.f - t; return 1.f - u * u * u; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 1.f - t;
            return 1.f - 4.f * u * u * u;
        }

        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { const float u = 1.f - t; return 1.f - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.f * t * t * t * t;
            const float u = 1.f - t;
            return 1.f - 8.f * u * u * u * u;
        }

        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { const float u = 1.f - t; return 1.f - u * u * u * u * u; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.f * t * t * t * t * t;
            const float u = 1.f - t;
            return 1.f - 16.f * u * u * u * u * u;
        }

        // The bare formula gives 2^-10 at t = 0, not 0, so the end needs its own case.
        case Ease::InExpo: return t == 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
        case Ease::OutExpo: return t == 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f || t == 1.f) return t;
            if (t < 0.5f) return 0.5f * std::exp2(20.f * t - 10.f);
            return 1.f - 0.5f * std::exp2(10.f - 20.f * t);

        // The root stays real only while t is within [-1, 1], which Evaluate's end checks ensure.
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: { const float u = t - 1.f; return std::sqrt(1.f - u * u); }
        case Ease::InOutCirc: {
            const float u = 2.f * t;
            if (u < 1.f) return -0.5f * (std::sqrt(1.f - u * u) - 1.f);
            const float v = u - 2.f;
            return 0.5f * (std::sqrt(1.f - v * v) + 1.f);
        }

        // Negative while t < s / (s + 1), about 0.63 for the default overshoot: that is the pull
        // backwards before the move.
        case Ease::InBack: return t * t * ((s + 1.f) * t - s);
        case Ease::OutBack: { const float u = t - 1.f; return u * u * ((s + 1.f) * u + s) + 1.f; }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            const float u = 2.f * t;
            // The halves join at 0.5 whatever k is: u = 1 gives 0.5 * (k + 1 - k).
            if (u < 1.f) return 0.5f * (u * u * ((k + 1.f) * u - k));
            const float v = u - 2.f;
            return 0.5f * (v * v * ((k + 1.f) * v + k) + 2.f);
        }

        case Ease::InElastic: return InElastic(t, s, period);
        case Ease::OutElastic: return OutElastic(t, s, period);
        case Ease::InOutElastic: return InOutElastic(t, s, period);

        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2.f) * 0.5f : OutBounce(t * 2.f - 1.f) * 0.5f + 0.5f;
    }
    // Reached only when ease holds a value that is not an enumerator; it then acts as Linear.
    return t;
}

}  // namespace

// Only t is clamped: back and elastic results may leave [0, 1] on the way.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0.f)) return 0.f;  // also NaN
    if (t >= 1.f) return 1.f;
    return Curve(ease, t, overshootOrAmplitude, period);
}

}  // namespace engine
