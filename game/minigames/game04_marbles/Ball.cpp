/*
 * Runs one marble from its throw to a single report that it has stopped, and keeps its side's
 * count of balls in the hole. ThrowBall releases the body and, after a delay, lets LateUpdate
 * watch the speed. LateUpdate ends the roll through ReportStop, which raises OnStopEvent once,
 * while the trigger callbacks adjust the count and its display independently.
 */
#include "game/minigames/game04_marbles/Ball.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"
#include "game/minigames/game04_marbles/Game4Control.h"
#include "game/shell/sound/Sfx.h"

namespace Game4 {

void Ball::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_rigidbody) Log::Error("Ball ", gameObject()->name(), ": no rigid body on its object");
}

void Ball::ThrowBall(const engine::Vector3& force) {
    if (_thrown) {
        Log::Warning("Ball ", gameObject()->name(), " was thrown already; the second throw is ignored");
        return;
    }
    _thrown = true;
    _throwTime = engine::Time::time();
    if (engine::Rigidbody* body = _rigidbody.get()) {
        body->SetKinematic(false);
        body->AddForce(force, engine::ForceMode::Force);
    }
    Sfx::Fx(MyLib::CategorySound::Fx_ThrowBall);
    // The speed test starts only after kWatchDelay, so a ball that has barely begun to move is not
    // taken for a stopped one. If the roll was already reported during the delay, _isStop stays
    // set.
    Invoke(
        [this] {
            if (!_reported) _isStop = false;
        },
        kWatchDelay);
}

void Ball::ReportStop() {
    if (_reported) return;
    // Set before the event is raised, so a listener that leads back here cannot cause a second
    // report.
    _reported = true;
    _isStop = true;
    OnStopEvent.Raise();
}

void Ball::LateUpdate() {
    if (!_thrown || _reported) return;
    // Out of the yard, or rolling too long: the turn ends now, so a set always ends.
    if (!_yard.Contains(transform()->position()) || engine::Time::time() - _throwTime >= kMaxRollTime) {
        ReportStop();
        return;
    }
    // Placed after the yard and time limits, which therefore apply even during the watch delay.
    if (_isStop) return;
    const engine::Rigidbody* body = _rigidbody.get();
    // Without a rigid body the speed reads as 0, so the ball is reported as stopped instead of
    // holding up the turn.
    const float speed = body ? glm::length(body->velocity()) : 0.f;
    if (speed <= kStopSpeed) {
        ReportStop();
    } else if (speed <= kTrailSpeed) {
        if (engine::GameObject* trail = _trail.get()) trail->SetActive(false);
    }
}

// Takes +1 on entering the hole and -1 on leaving: with two balls in, one rolling out gives 2 - 1
// = 1. The count on Game4Control changes even when there is no panel to show it.
void Ball::CountInHole(int change) {
    Game4Control* control = Game4Control::I.get();
    if (!control) return;
    int& count = isEnemy ? control->EnemyBallInGoal : control->PlayerBallInGoal;
    count += change;
    PanelInGame* panel = control->MyPanelInGame();
    UIProgressCountBall* counter =
        panel ? (isEnemy ? panel->UIProgressCountBallEnemy() : panel->UIProgressCountBall()) : nullptr;
    if (counter) counter->SetScore(count);
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(Tag::Hole)) return;
    CountInHole(1);
    Sfx::Haptic(platform::HapticPreset::LightImpact);
}

void Ball::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag(Tag::Hole)) CountInHole(-1);
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(Tag::Ground)) Sfx::Fx(MyLib::CategorySound::Fx_BallDrop);
}

}  // namespace Game4
