#pragma once

namespace Game9 {

// One level of the knife arena, set in the scene.
struct GameLevel {
    int NumberEnemy = 10;
    int Goal = 8;
    float Time = 30.f;
};

}  // namespace Game9
