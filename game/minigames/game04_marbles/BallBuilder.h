#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/mesh/Bounds.h"

namespace Game4 {

struct BallLook {
    std::string name;
    engine::Color color;
    float mass = 1.f;
    bool isEnemy = false;
};

// A marble resting until thrown (kinematic), swept so that a fast throw cannot pass through the
// kerb or the pit's floor, with its trail and its stop damping; `yard` is where its play stays.
engine::Prefab BallPrefab(const BallLook& look, const engine::Bounds& yard);

}  // namespace Game4

namespace Game4 {

// A pre-placed ball of the bot's: resting under physics, counted in the hole, never thrown.
engine::Prefab EnemyBallPrefab();

}  // namespace Game4
