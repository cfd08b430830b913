#pragma once

#include <vector>

namespace Game7 {

// One level of hole smash, set in the scene.
struct GameLevel {
    // Seconds of play.
    float Time = 30.f;
    // Hits needed to win.
    int Goal = 10;
    // For hole i, the seconds a closed hole waits before it opens again.
    std::vector<float> TimeIntervalHoles;
};

}  // namespace Game7
