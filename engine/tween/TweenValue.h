/*
 * Supplies the arithmetic tweens need for each value type: interpolate, add an offset, take a
 * difference, repeat a change n times and round. Each supported type has a specialization of
 * TweenValue, and the Tweenable concept accepts a type only if all five operations exist and
 * return that type. Sub and Add are a pair: adding the difference to the start gives back the end,
 * up to rounding.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/math/QuaternionMath.h"

namespace engine {

// How a value type is interpolated, offset and snapped by a tween. Lerps are exact at both ends.
template <class T>
struct TweenValue;

namespace detail {
// Weights both ends rather than adding a scaled difference, which can miss b: for floats a = 1e8
// and b = 1, b - a rounds to -1e8, so a + (b - a) would give 0. An e outside 0 to 1 extrapolates.
template <class T>
T LerpExact(const T& a, const T& b, float e) {
    return a * (1.f - e) + b * e;
}
}  // namespace detail

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float e) { return detail::LerpExact(a, b, e); }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Times(float change, int n) { return change * static_cast<float>(n); }
    static float Snap(float v) { return std::nearbyint(v); }
};

template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, float e) { return a * (1.0 - e) + b * e; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Times(double change, int n) { return change * n; }
    static double Snap(double v) { return std::nearbyint(v); }
};

// Whole numbers are rounded half to even from the interpolated real value.
template <std::integral I>
struct TweenValue<I> {
    static I Lerp(I a, I b, float e) {
        // Working in double lets an unsigned value fall: from 5 to 2 at e = 0.5 the difference is
        // -3, giving 3.5, which rounds to 4.
        const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * e;
        return static_cast<I>(std::nearbyint(v));
    }
    // Types narrower than int are promoted for the sum, so the result is cast back to I.
    static I Add(I a, I b) { return static_cast<I>(a + b); }
    static I Sub(I a, I b) { return static_cast<I>(a - b); }
    static I Times(I change, int n) { return static_cast<I>(change * n); }
    static I Snap(I v) { return v; }
};

template <class V>
requires std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>
struct TweenValue<V> {
    static V Lerp(const V& a, const V& b, float e) { return detail::LerpExact(a, b, e); }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    static V Times(const V& change, int n) { return change * static_cast<float>(n); }
    // Rounds each component separately, so a snapped vector lands on whole coordinates.
    static V Snap(const V& v) {
        V out = v;
        for (int i = 0; i < V::length(); ++i) out[i] = std::nearbyint(v[i]);
        return out;
    }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float e) { return a * (1.f - e) + b * e; }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Sub(const Color& a, const Color& b) { return a - b; }
    static Color Times(const Color& change, int n) { return change * static_cast<float>(n); }
    static Color Snap(const Color& v) { return v; }
};

// Rotations compose: an offset b turns a about its own axes.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float e) {
        // Returning the ends directly avoids the rounding a slerp would add there.
        if (e == 0.f) return a;
        if (e == 1.f) return b;
        return Quat::SlerpUnclamped(a, b, e);
    }
    // Normalizing keeps rounding errors from building up when offsets are composed repeatedly.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return glm::normalize(a * b); }
    // The parameters are named in reverse: the first is the end b, the second the start a.
    // Inverse(a) * b is the turn that Add applies on the right of a to reach b, so swapping the
    // order of the product would break the pair.
    static Quaternion Sub(const Quaternion& b, const Quaternion& a) {
        return glm::normalize(Quat::Inverse(a) * b);
    }
    // Scales the angle about a fixed axis, so a 90 degree change taken 3 times is 270 degrees. A
    // zero angle has no axis to turn about, hence the early identity.
    static Quaternion Times(const Quaternion& change, int n) {
        const float angle = glm::angle(change);
        if (angle == 0.f) return Quat::Identity();
        return glm::angleAxis(angle * static_cast<float>(n), glm::axis(change));
    }
    static Quaternion Snap(const Quaternion& v) { return v; }
};

// The primary template is only declared, so a type without a specialization fails these checks
// instead of causing an error deeper in a tween.
template <class T>
concept Tweenable = requires(const T& a, const T& b, float e, int n) {
    { TweenValue<T>::Lerp(a, b, e) } -> std::same_as<T>;
    { TweenValue<T>::Add(a, b) } -> std::same_as<T>;
    { TweenValue<T>::Sub(a, b) } -> std::same_as<T>;
    { TweenValue<T>::Times(a, n) } -> std::same_as<T>;
    { TweenValue<T>::Snap(a) } -> std::same_as<T>;
};

}  // namespace engine
