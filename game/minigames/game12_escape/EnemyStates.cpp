// The guard's states: stand, walk, turn and chase.
#include <algorithm>
#include <cmath>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "game/core/Log.h"
#include "game/minigames/game12_escape/EnemyFightState.h"
#include "game/minigames/game12_escape/EnemyIdleState.h"
#include "game/minigames/game12_escape/EnemyMoveForwardState.h"
#include "game/minigames/game12_escape/EnemyRotateState.h"
#include "game/minigames/game12_escape/EnemyStateMachine.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/SquadMotion.h"

namespace Game12 {

namespace {

// Null when the guard has no soldier or the soldier no movement; callers then skip the animation
// and the state still runs.
Plinkar::SoldierMovement* Movement(const EnemyStateMachine& machine) {
    Plinkar::Soldier* s = machine.soldier.get();
    return s ? s->Movement().get() : nullptr;
}

void KnifeRun(const EnemyStateMachine& machine) {
    if (auto* movement = Movement(machine)) movement->KnifeRunAnim();
}

}  // namespace

void EnemyIdleState::Enter() {
    if (auto* movement = Movement(machine)) movement->KnifeIdleAnim();
}

// The timer may drop just below zero, which IsFinish accepts; with idleInfinity it has no say.
void EnemyIdleState::OnStay() {
    if (timer > 0.f) timer -= engine::Time::deltaTime();
}

engine::Vector3 EnemyMoveForwardState::CurrentPosition() const {
    return machine.transform()->position();
}

void EnemyMoveForwardState::Enter() {
    KnifeRun(machine);
}

// The destination is read on each call, so one that moves is followed. MoveTowards does not
// overshoot, so a slow frame lands on the point.
void EnemyMoveForwardState::OnStay() {
    engine::Transform* destination = config.moveForwarDestination.get();
    if (!destination) return;
    engine::Transform* body = machine.transform();
    body->SetPosition(engine::Vec3::MoveTowards(body->position(), destination->position(),
                                                config.moveForwardSpeed * engine::Time::deltaTime()));
}

bool EnemyMoveForwardState::IsFinish() {
    // A walk with nowhere to go ends at once.
    engine::Transform* destination = config.moveForwarDestination.get();
    // A walk may stop up to kArrived short, but the shortfall does not add up over laps, since a
    // walk aims at a point, not a distance.
    return !destination || engine::Vec3::Distance(CurrentPosition(), destination->position()) <= kArrived;
}

void EnemyRotateState::Enter() {
    KnifeRun(machine);
    engine::Transform* body = machine.transform();
    const engine::Quaternion turn = engine::Quat::AngleAxis(config.rotateTargetAngle, {0, 1, 0});
    lookDirection = turn * body->forward();
    startRotation = body->rotation();
    _endRotation = turn * startRotation;
    if (config.rotateUseCurve) {
        startAngle = 0.f;
        endAngle = config.rotateTargetAngle;
        elapsedTime = 0.f;
        return;
    }
    finishAngle = config.rotateSpeedTurn * engine::Time::deltaTime();
    if (config.rotateRandomRotate)
        rotationDirection = engine::Random::Range(0, 2) == 0 ? 1 : -1;
    else
        rotationDirection = config.rotateClockwise ? 1 : -1;
    // The target heading lies on the + side, so the - sense reaches it the long way round.
    _remaining = std::fmod(static_cast<float>(rotationDirection) * config.rotateTargetAngle, 360.f);
    // Brings the angle into the range from 0 to 360: a target of 90 leaves 90 in the + sense, but
    // in the - sense -90 becomes 270.
    if (_remaining < 0.f) _remaining += 360.f;
    // A target of 360 leaves 0 here and ends at once; only a turn along a curve goes full circle.
    _done = _remaining <= 0.f;
    // With no speed the steps would never use up _remaining and the guard would stay in this
    // state.
    if (!_done && config.rotateSpeedTurn <= 0.f) {
        Log::Error("Game12.EnemyRotateState: ", machine.gameObject()->name(),
                   " turns with no speed; the turn is skipped");
        _done = true;
    }
}

void EnemyRotateState::OnStay() {
    if (_done) return;
    if (config.rotateUseCurve)
        TurnAlongCurve();
    else
        TurnAtSpeed();
}

void EnemyRotateState::TurnAtSpeed() {
    const float step = config.rotateSpeedTurn * engine::Time::deltaTime();
    engine::Transform* body = machine.transform();
    if (step >= _remaining) {
        // The last step lands exactly on the target heading, whatever the frame time.
        body->SetRotation(_endRotation);
        _remaining = 0.f;
        _done = true;
        return;
    }
    // _remaining counts unsigned degrees, and rotationDirection puts the sign back for the turn
    // itself. At 90 degrees a second, a frame of 0.02 s takes off 1.8.
    _remaining -= step;
    body->SetRotation(engine::Quat::AngleAxis(step * static_cast<float>(rotationDirection), {0, 1, 0}) *
                      body->rotation());
}

// `fraction` is the share of the duration, and the curve turns it into a share of the angle: a
// value of 0.5 with endAngle 90 gives 45 degrees. The turn is measured from startRotation on each
// call, so rounding does not build up.
void EnemyRotateState::SetTurn(float fraction) {
    float value = config.rotateCurveRotate ? config.rotateCurveRotate->Evaluate(fraction) : fraction;
    // A curve that swings outside 0 to 1 is held at the ends of the turn.
    value = std::clamp(value, 0.f, 1.f);
    const float degrees = startAngle + (endAngle - startAngle) * value;
    machine.transform()->SetRotation(startRotation * engine::Quat::AngleAxis(degrees, {0, 1, 0}));
}

void EnemyRotateState::TurnAlongCurve() {
    const float duration = config.rotateDuration;
    // Also keeps a zero duration out of the division below.
    if (duration <= 0.f) {
        SetTurn(1.f);
        _done = true;
        return;
    }
    // The turn is applied before time advances: with a duration of 1 and frames of 0.4, the
    // fractions are 0, 0.4 and 0.8, and the third call then passes 1 and finishes.
    if (elapsedTime < duration) SetTurn(elapsedTime / duration);
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= duration) {
        // The turn ends on the curve's end value, so patrols do not drift.
        SetTurn(1.f);
        _done = true;
    }
}

void EnemyFightState::Enter() {
    KnifeRun(machine);
}

void EnemyFightState::OnStay() {
    if (isFinish) return;
    MemberBody* member = memberTarget.get();
    engine::Transform* target = member ? member->Body.get() : nullptr;
    // A lost victim ends the chase without a strike, so the guard lives on.
    if (!target) {
        isFinish = true;
        return;
    }
    if (!SquadMotion::StepTowards(machine.transform(), *target, machine.Radius())) return;
    if (auto* movement = Movement(machine)) movement->KnifeAttackAnim();
    // Strike only begins the blow and the guard's own death, which follow after a delay.
    machine.Strike(member);
    isFinish = true;
}

}  // namespace Game12
