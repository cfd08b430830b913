#pragma once

#include <cstdint>

namespace engine {

// Names a tween: a slot of the tween table and the slot's generation when it was taken.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 names no tween

    bool IsNull() const { return generation == 0; }
    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
