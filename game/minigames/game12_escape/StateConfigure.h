/*
 * Carries the settings for one guard state as plain data. The type decides which state
 * StateFactory builds, and that state receives the whole struct; the field prefixes tell which
 * state's settings they are.
 */
#pragma once

#include <optional>

#include "engine/core/Core.h"
#include "engine/math/AnimationCurve.h"
#include "game/minigames/game12_escape/StateType.h"

namespace Game12 {

class MemberBody;

// One state of a guard's loop, as the scene sets it.
struct StateConfigure {
    StateType type = StateType::Idle;
    bool idleInfinity = false;
    float idleDuration = 0.f;
    float moveForwardSpeed = 0.f;
    engine::Ref<engine::Transform> moveForwarDestination;
    float rotateSpeedTurn = 0.f;
    float rotateDuration = 1.f;
    float rotateTargetAngle = 90.f;
    bool rotateRandomRotate = true;
    bool rotateClockwise = true;
    bool rotateUseCurve = false;
    // Empty until set, separately from rotateUseCurve, so test it before reading.
    std::optional<engine::AnimationCurve> rotateCurveRotate;
    float deathDuration = 0.f;
    engine::Ref<MemberBody> fightTarget;
};

}  // namespace Game12
