#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/MathTypes.h"

// The one global generator, main thread only. It starts as if seeded with 0, so a run that
// never calls InitState is still repeatable.
namespace engine::Random {

void InitState(std::int64_t seed);

// Uniform in [a, b); a when a >= b.
int Range(int a, int b);
// Uniform in [a, b], both ends included; also for a > b.
float Range(float a, float b);
// Uniform in [0, 1], both ends included.
float value();
// Radians, uniform in [0, 2π).
float Angle();

Vector3 insideUnitSphere();
Vector2 insideUnitCircle();
Vector3 onUnitSphere();
// Uniformly distributed over all orientations.
Quaternion rotation();

// Forward Fisher–Yates: item i swaps with a uniform pick from [i, count).
template <class Container>
void Shuffle(Container& items) {
    const auto count = static_cast<int>(std::size(items));
    auto first = std::begin(items);
    for (int i = 0; i + 1 < count; ++i) {
        using std::swap;
        swap(first[i], first[Range(i, count)]);
    }
}

}  // namespace engine::Random
