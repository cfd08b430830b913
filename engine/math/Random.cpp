/*
 * Draws numbers, points and rotations from one shared Pcg32. Each draw advances that state, so
 * adding, removing or reordering calls changes what later calls return. InitState restarts the
 * sequence, and the sphere and circle functions use a varying number of draws.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Pcg32.h"

namespace engine::Random {

namespace {

// constinit sets the state up at compile time, so static initialisers elsewhere can already draw
// from it.
constinit Pcg32 generator;

// 24 random bits map exactly onto the floats k / (2^24 - 1), 0 and 1 included.
float Unit() { return static_cast<float>(generator.Next() >> 8u) / 16777215.f; }

// 24 random bits map onto [0, 1), 1 excluded.
float UnitOpen() { return static_cast<float>(generator.Next() >> 8u) / 16777216.f; }

}  // namespace

void InitState(std::int64_t seed) { generator.Seed(static_cast<std::uint64_t>(seed)); }

int Range(int a, int b) {
    if (a >= b) return a;
    // The span is taken in 64 bits because b - a can exceed int: the full int range gives 2^32 -
    // 1, which still fits the unsigned type.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(generator.Below(span)));
}

float Range(float a, float b) {
    const float r = a + (b - a) * Unit();
    // Rounding can push r slightly past an end; min and max make the clamp valid for a > b too.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

float value() { return Unit(); }

float Angle() { return UnitOpen() * 2.f * std::numbers::pi_v<float>; }

Vector3 insideUnitSphere() {
    for (;;) {
        // Picks from the enclosing cube and retries outside the sphere, about half the time;
        // scaling such points inwards instead would spoil uniformity.
        const Vector3 p(Unit() * 2.f - 1.f, Unit() * 2.f - 1.f, Unit() * 2.f - 1.f);
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector2 insideUnitCircle() {
    for (;;) {
        const Vector2 p(Unit() * 2.f - 1.f, Unit() * 2.f - 1.f);
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vector3 onUnitSphere() {
    for (;;) {
        const Vector3 p(Unit() * 2.f - 1.f, Unit() * 2.f - 1.f, Unit() * 2.f - 1.f);
        const float sqr = glm::dot(p, p);
        // The lower bound rejects points near the centre, whose tiny length would make the
        // division imprecise or divide by zero.
        if (sqr > 1e-4f && sqr <= 1.f) return p / std::sqrt(sqr);
    }
}

Quaternion rotation() {
    // Shoemake's method: uniform over the unit 3-sphere.
    const float u1 = Unit();
    const float a = Angle();
    const float b = Angle();
    // The squares of s1 and s2 sum to 1, so the quaternion is unit length up to rounding.
    const float s1 = std::sqrt(1.f - u1);
    const float s2 = std::sqrt(u1);
    return glm::normalize(Quaternion(s2 * std::cos(b), s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b)));
}

}  // namespace engine::Random
