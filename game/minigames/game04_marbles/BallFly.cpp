/*
 * Creates the bot's ball and throws it in one call: a random sideways tilt is turned by the launch
 * angle, normalised and scaled by a random force. If no ball could be made, currentBall is empty
 * and the throw is skipped.
 */
#include "game/minigames/game04_marbles/BallFly.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Game4 {

void BallFly::CreateNewBall() {
    const engine::Transform* at = posCreateBall.get();
    if (!at || !ballPrefab.build) {
        Log::Error("BallFly: no ball template or creation point is set; the bot throws nothing");
        currentBall.Reset();
        return;
    }
    engine::GameObject* ball =
        engine::Object::Instantiate(ballPrefab, at->position(), engine::Quaternion(1, 0, 0, 0));
    currentBall = ball->GetComponent<Ball>();
    if (!currentBall) Log::Error("BallFly: the ball template has no Ball");
}

void BallFly::FlyRandom() {
    CreateNewBall();
    const float r = engine::Random::Range(-tiltRatio, tiltRatio);
    // The tilt is measured against the fixed 3, so an r of 3 leans the throw 45 degrees sideways
    // before the launch rotation.
    dir = {r, 3.f, 0.f};
    rotatedVector = engine::Quat::Euler(desiredBallLaunchAngle) * dir;
    // Normalising keeps the tilt from adding force: an r of 4 gives length 5, against 3 for a
    // straight throw.
    const float length = glm::length(rotatedVector);
    rotatedVector = length > 1e-5f ? rotatedVector / length : engine::Vector3(0.f);
    // Ordering the bounds keeps the range valid for a negative allowance; 10 with an allowance of
    // 10 gives 0 to 20.
    const float force =
        engine::Random::Range(std::min(forceValue - forceAllowance, forceValue + forceAllowance),
                              std::max(forceValue - forceAllowance, forceValue + forceAllowance));
    if (Ball* ball = currentBall.get()) ball->ThrowBall(rotatedVector * force);
}

}  // namespace Game4
