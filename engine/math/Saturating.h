#pragma once

#include <concepts>
#include <limits>

namespace engine {

// a + b, held at the type's bounds instead of wrapping: stored counters never turn negative.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

// a * b, held at the type's bounds.
template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return product;
}

}  // namespace engine
