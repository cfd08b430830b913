#include "game/minigames/game12_escape/GuardPatrols.h"

#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/GuardBuilder.h"

namespace Game12 {

namespace {

using engine::Vector3;
using T = EscapeTuning;

engine::Transform* Waypoint(engine::Transform* parent, const char* name, Vector3 at) {
    auto* point = engine::GameObject::Create(name, parent)->transform();
    point->SetPosition(at);
    return point;
}

GuardSpec Guard(const char* name, Vector3 at, float yaw, std::vector<StateConfigure> loop) {
    return {.name = name,
            .position = at,
            .yaw = yaw,
            .loop = std::move(loop),
            .detectRadius = T::kGuardRange,
            .detectAngle = T::kGuardAngle,
            .coneResolution = T::kConeResolution};
}

}  // namespace

std::vector<EnemyStateMachine*> BuildGuards(engine::Scene& scene) {
    auto* root = engine::GameObject::Create("Guards", scene)->transform();
    std::vector<GuardSpec> specs;

    // Across the first yard, facing the way it walks, turning along a curve at each end by way of
    // the far side, so its cone never sweeps the start.
    engine::Transform* a1 = Waypoint(root, "Guard1_A", {-2.f, 0, 10.f});
    engine::Transform* b1 = Waypoint(root, "Guard1_B", {2.f, 0, 10.f});
    specs.push_back(Guard("Guard1", {-2.f, 0, 10.f}, 90.f,
                          {Walk(b1, T::kGuardWalk), Stand(0.6f), TurnAlongCurve(-180.f, 0.8f),
                           Walk(a1, T::kGuardWalk), Stand(0.6f), TurnAlongCurve(180.f, 0.8f)}));

    // Behind the gate, looking round a quarter at a time.
    specs.push_back(Guard("Guard2", {0, 0, 29.5f}, 180.f, {Stand(1.3f), TurnAtSpeed(90.f, 150.f, true)}));

    // Across the second yard, turning at a steady speed either way.
    engine::Transform* a3 = Waypoint(root, "Guard3_A", {-1.6f, 0, 34.5f});
    engine::Transform* b3 = Waypoint(root, "Guard3_B", {1.6f, 0, 34.5f});
    StateConfigure turnBack = TurnAtSpeed(180.f, 240.f, true);
    turnBack.rotateRandomRotate = true;
    specs.push_back(
        Guard("Guard3", {1.6f, 0, 34.5f}, 270.f,
              {Walk(a3, T::kGuardWalk * 0.9f), turnBack, Walk(b3, T::kGuardWalk * 0.9f), turnBack}));

    // By the van: down the open lane, then across the van's doors.
    specs.push_back(
        Guard("Guard4", {4.2f, 0, 42.5f}, 180.f,
              {Stand(1.4f), TurnAlongCurve(90.f, 0.7f), Stand(1.4f), TurnAlongCurve(-90.f, 0.7f)}));

    std::vector<EnemyStateMachine*> guards;
    for (const GuardSpec& spec : specs)
        if (EnemyStateMachine* guard = BuildGuard(root, spec)) guards.push_back(guard);
    return guards;
}

}  // namespace Game12
