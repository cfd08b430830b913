/*
 * Checks a guard's description and builds the guard from it. The small factories Stand, Walk,
 * TurnAtSpeed and TurnAlongCurve each fill only the fields their state type needs, and the results
 * form the loop in a GuardSpec. BuildGuard passes that loop through CheckLoop and the resolution
 * through CheckCone, then assembles the state machine, soldier, blood effects and vision cone. An
 * empty string from a check means it passed; otherwise the text is the reason that gets logged.
 */
#include "game/minigames/game12_escape/GuardBuilder.h"

#include "engine/core/Layers.h"
#include "game/core/Log.h"
#include "game/minigames/game12_escape/EnemyStateMachine.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/VisionCone.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "game/shell/components/BloodEffects.h"

namespace Game12 {

// Stops at the first entry that fails and names it by its index from 0: a Stand followed by a Walk
// with a null destination gives "entry 1 walks with no destination".
std::string CheckLoop(const std::vector<StateConfigure>& loop) {
    if (loop.empty()) return "the loop is empty";
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const StateConfigure& c = loop[i];
        const std::string entry = "entry " + std::to_string(i);
        switch (c.type) {
            case StateType::Fight:
                return entry + " is a Fight, which only a sighting starts";
            case StateType::MoveForward:
                if (!c.moveForwarDestination) return entry + " walks with no destination";
                // Written as a negated comparison so that NaN is refused along with zero and
                // negative speeds.
                if (!(c.moveForwardSpeed > 0.f)) return entry + " walks with no speed";
                break;
            case StateType::Rotate:
                // The two kinds of turn are checked on different fields: a curve turn needs a
                // curve and a duration and its speed is ignored, while a plain turn needs only a
                // speed.
                if (c.rotateUseCurve) {
                    if (!c.rotateCurveRotate) return entry + " turns along no curve";
                    if (!(c.rotateDuration > 0.f)) return entry + " turns along its curve in no time";
                } else if (!(c.rotateSpeedTurn > 0.f)) {
                    return entry + " turns with no speed";
                }
                break;
            // Idle lands here and passes with any duration, zero included.
            default:
                break;
        }
    }
    return {};
}

std::string CheckCone(int resolution) {
    if (resolution < 2) return "the cone's resolution " + std::to_string(resolution) + " is below 2";
    return {};
}

StateConfigure Stand(float seconds) {
    StateConfigure c;
    c.type = StateType::Idle;
    c.idleDuration = seconds;
    return c;
}

StateConfigure Walk(engine::Transform* destination, float speed) {
    StateConfigure c;
    c.type = StateType::MoveForward;
    c.moveForwarDestination = destination;
    c.moveForwardSpeed = speed;
    return c;
}

StateConfigure TurnAtSpeed(float degrees, float speed, bool clockwise) {
    StateConfigure c;
    c.type = StateType::Rotate;
    c.rotateTargetAngle = degrees;
    c.rotateSpeedTurn = speed;
    // Off by default, so the clockwise argument decides; a caller wanting a random direction sets
    // the flag on the returned entry, as Guard3's turn does.
    c.rotateRandomRotate = false;
    c.rotateClockwise = clockwise;
    return c;
}

StateConfigure TurnAlongCurve(float degrees, float seconds) {
    StateConfigure c;
    c.type = StateType::Rotate;
    c.rotateTargetAngle = degrees;
    c.rotateUseCurve = true;
    c.rotateDuration = seconds;
    // The curve climbs from 0 at time 0 to 1 at time 1. The angle and the length in seconds stay
    // in their own fields, so one shape serves any turn.
    c.rotateCurveRotate = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return c;
}

EnemyStateMachine* BuildGuard(engine::Transform* parent, const GuardSpec& spec) {
    // Both checks come before the object is created, so a refused guard leaves nothing half built
    // under the parent. The cone is checked only if the loop passed, so just one reason is logged.
    std::string why = CheckLoop(spec.loop);
    if (why.empty()) why = CheckCone(spec.coneResolution);
    if (!why.empty()) {
        Log::Error("Escape: guard ", spec.name, " is left out: ", why);
        return nullptr;
    }
    auto* go = engine::GameObject::Create(spec.name, parent);
    go->transform()->SetPosition(spec.position);
    go->transform()->SetEulerAngles({0, spec.yaw, 0});
    auto* guard = go->AddComponent<EnemyStateMachine>();
    guard->detectRadius = spec.detectRadius;
    guard->detectAngle = spec.detectAngle;
    guard->configStatesLoop = spec.loop;
    guard->soldier = Plinkar::SoldierBuilder::Build(
        go->transform(),
        {.name = "Soldier", .tool = Plinkar::SoldierHandTools::ToolsType::Knife, .ragdoll = false});
    guard->bodyCharacter = go->transform();
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    guard->fxBlood = blood.splash;
    guard->bloodPS = blood.pool;

    auto* coneObject = engine::GameObject::Create("VisionCone", go->transform());
    coneObject->transform()->SetLocalPosition({0, 0.04f, 0});
    auto* cone = coneObject->AddComponent<VisionCone>();
    // Made on the first guard built and then shared by all of them: recolouring it for one guard
    // would recolour every cone.
    static const engine::MaterialPtr material = [] {
        auto m = engine::Material::FlatTransparent("VisionCone", engine::Color(1.f, 0.16f, 0.12f, 0.38f));
        m->doubleSided = true;
        return m;
    }();
    cone->VisionConeMaterial = material;
    cone->VisionRange = spec.detectRadius;
    cone->VisionAngle = spec.detectAngle;
    // Only the wall layer cuts the cone short; bodies on other layers do not shade what is behind
    // them.
    cone->VisionObstructingLayer = engine::Layers::Mask(EscapeTuning::kWallLayer);
    cone->VisionConeResolution = spec.coneResolution;
    guard->visionCone = cone;
    return guard;
}

}  // namespace Game12
