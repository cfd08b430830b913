#pragma once

namespace Game8 {

// One level of glass shapes, set in the scene.
struct GameLevel {
    // Seconds allowed for each step.
    float Time = 4.f;
};

}  // namespace Game8
