#pragma once

#include <cstdint>

namespace engine {

// PCG32 (XSH RR 64/32): small, fast, and the same sequence on every compiler and library.
class Pcg32 {
public:
    constexpr Pcg32() : Pcg32(0, kDefaultStream) {}
    constexpr Pcg32(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

    constexpr void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        Next();
        state_ += seed;
        Next();
    }

    constexpr std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }

    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    constexpr std::uint32_t Below(std::uint32_t bound) {
        if (bound == 0) return 0;
        const std::uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            const std::uint32_t r = Next();
            if (r >= threshold) return r % bound;
        }
    }

    static constexpr std::uint64_t kDefaultStream = 54;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

}  // namespace engine
