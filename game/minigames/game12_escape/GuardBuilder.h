#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game12_escape/StateConfigure.h"

namespace Game12 {

class EnemyStateMachine;

// One guard as the scene places it: where it stands, which way it looks, its loop and its cone.
struct GuardSpec {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    float yaw = 0.f;
    std::vector<StateConfigure> loop;
    float detectRadius = 2.f;
    float detectAngle = 30.f;
    int coneResolution = 120;
};

// Why a loop cannot run as set (empty when it can): an empty loop, a Fight entry (only a sighting
// starts one), a walk with no destination or speed, a turn with no speed or no curve.
std::string CheckLoop(const std::vector<StateConfigure>& loop);
// Why a cone cannot be drawn (empty when it can).
std::string CheckCone(int resolution);

// Loop entries.
StateConfigure Stand(float seconds);
StateConfigure Walk(engine::Transform* destination, float speed);
StateConfigure TurnAtSpeed(float degrees, float speed, bool clockwise);
StateConfigure TurnAlongCurve(float degrees, float seconds);

// Builds the guard under `parent`: the knife guard model, its blood and its cone (the guard's own
// detection values, so the drawn cone is the one that sees). A loop or cone that cannot run is
// refused with a logged error, and no guard is built (null).
EnemyStateMachine* BuildGuard(engine::Transform* parent, const GuardSpec& spec);

}  // namespace Game12
