#pragma once

#include <vector>

#include "game/minigames/game09_counteract/GameLevel.h"

namespace Game9 {

// The scene's values. Opponents are made and wander inside the player's own rectangle, so every one
// can be reached; the goal is every opponent. A player nearly four times as fast as them, stabbing
// every 0.8 s at most, reaches it in about half the time; one who stands still catches only the few
// that wander by.
struct CounteractTuning {
    static constexpr float kArena = 9.f;
    static constexpr float kPlayerSpeed = 6.f;
    static constexpr float kEnemySpeed = 1.6f;
    static constexpr float kReach = 1.3f;
    static constexpr float kInterval = 0.8f;
    static constexpr float kCameraFollowSpeed = 5.f;

    static std::vector<GameLevel> Levels() { return {{8, 8, 25.f}, {10, 10, 28.f}, {12, 12, 30.f}}; }
};

}  // namespace Game9
