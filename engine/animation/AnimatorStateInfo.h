#pragma once

#include <string_view>

#include "engine/animation/AnimatorHash.h"

namespace engine {

// What a layer is playing. normalizedTime counts passes: 2.25 is a quarter into the third loop.
struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0;
    float length = 0;          // clip length in seconds, before any speed
    bool loop = false;
    float speed = 1;           // the state's own speed
    float speedMultiplier = 1; // its speed parameter's value, 1 without one

    bool IsName(std::string_view name) const { return nameHash == HashName(name); }
};

// Progress of a cross-fade between the current and the next state.
struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // 0 at its start, 1 when the next state takes over
    float duration = 0;        // seconds
};

}  // namespace engine
