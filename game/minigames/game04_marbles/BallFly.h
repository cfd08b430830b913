#pragma once

#include "engine/core/Core.h"
#include "engine/core/Prefab.h"
#include "game/minigames/game04_marbles/Ball.h"

namespace Game4 {

// The bot's launcher: a new ball at its hand, thrown with a random tilt and force.
class BallFly : public engine::Behaviour {
public:
    // The bot's ball, with isEnemy set.
    engine::Prefab ballPrefab;
    engine::Ref<engine::Transform> posCreateBall;
    engine::Ref<Ball> currentBall;
    engine::Vector3 desiredBallLaunchAngle{45, 0, 0};
    float tiltRatio = 5.f;
    float forceValue = 10.f;
    float forceAllowance = 10.f;
    engine::Vector3 dir{0, 0, 0};
    engine::Vector3 rotatedVector{0, 0, 0};

    void CreateNewBall();
    void FlyRandom();
};

}  // namespace Game4
