/*
 * Moves the characters that walk by navigation agent. Each frame the seeker first looks for
 * targets; then Move wanders to a random point, pauses and picks another, unless a target was
 * found, in which case FoundTarget steers the chase. IsAction, _isFoundTarget and _isPaused decide
 * whether Move does anything, and isRunning keeps the run animation from restarting each frame.
 */
#include "game/minigames/game14_hideandseek/PlayerAIController.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "game/shell/characters/CharacterMovement.h"

namespace Game14 {

void PlayerAIController::Start() {
    CharacterController::Start();
    if (IsBot) return;
    if (Plinkar::Character* model = character.get()) {
        model->RandomSkin();
        if (Plinkar::CharacterMovement* move = model->Movement().get()) move->RandomIdleAnim();
    }
}

void PlayerAIController::Update() {
    if (IsBot) {
        FindTargetsInViewRadius();
        CharacterController::FindVisibleTargets();
    }
    Move();
}

void PlayerAIController::FindTargetsInViewRadius() {
    // Read before the base search runs, so Move goes by the targets already listed when this
    // frame's search began.
    _isFoundTarget = !_charsTarget.empty();
    CharacterController::FindTargetsInViewRadius();
}

void PlayerAIController::TurnTowards(const engine::Vector3& point) {
    engine::Vector3 dir = point - transform()->position();
    dir.y = 0;
    // Closer than 0.00001 on the ground there is no usable direction to look in, so the present
    // rotation stays.
    if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return;
    lookRotation = engine::Quat::LookRotation(dir);
    // Turns by a share of the remaining angle: at 60 frames a second that is 5 / 60, about a
    // twelfth per frame, so the turn slows as it closes in.
    transform()->SetRotation(
        engine::Quat::Slerp(transform()->rotation(), lookRotation, engine::Time::deltaTime() * kTurnRate));
}

void PlayerAIController::SeachWalkPoint() {
    const engine::Vector3 at = transform()->position();
    // The point falls in a square around the present position: with a range of 7, up to 7 units
    // away on each axis, at the same height.
    const float x = engine::Random::Range(-_walkPointRange, _walkPointRange);
    const float z = engine::Random::Range(-_walkPointRange, _walkPointRange);
    _walkPoint = {at.x + x, at.y, at.z + z};
    _walkPointSet = true;
    if (isRunning) {
        isRunning = false;
        PlayIdle();
    }
}

void PlayerAIController::Move() {
    if (!IsAction || _isFoundTarget || _isPaused) return;
    if (!_walkPointSet) SeachWalkPoint();
    // A point with no mesh within 2 units is given up, and the next frame draws another.
    const auto hit = engine::NavMesh::SamplePosition(_walkPoint, kSampleDistance);
    if (!hit) {
        _walkPointSet = false;
        return;
    }
    if (!isRunning) {
        isRunning = true;
        PlayRun();
    }
    // A path still being computed is not judged yet; only a settled one that falls short counts as
    // unreachable.
    engine::NavMeshAgent* agent = Agent();
    // A point the agent cannot walk all the way to is dropped for another.
    if (!agent || !agent->SetDestination(hit->position) ||
        (!agent->pathPending() && agent->pathStatus() != engine::NavMeshPathStatus::Complete)) {
        _walkPointSet = false;
        return;
    }
    TurnTowards(hit->position);
    disToWalkPoint = transform()->position() - hit->position;
    disToWalkPoint.y = 0;
    // Compares squared lengths, which spares a square root. Height is left out, so a slope does
    // not delay arrival.
    if (disToWalkPoint.x * disToWalkPoint.x + disToWalkPoint.z * disToWalkPoint.z < kArrived * kArrived) {
        _walkPointSet = false;
        StartCoroutine(IE_Pause());
    }
}

// Rests for 1.2 s in all. The run animation goes on for the first 0.2 s while the agent covers its
// last stretch, then the idle one plays for a second.
engine::Routine PlayerAIController::IE_Pause() {
    _isPaused = true;
    co_await engine::Wait::Seconds(0.2);
    isRunning = false;
    PlayIdle();
    co_await engine::Wait::Seconds(1.0);
    _isPaused = false;
}

void PlayerAIController::FoundTarget(engine::Transform* target) {
    if (!target) return;
    // No mesh near the target: no chase, rather than a walk to a point never set.
    const auto hit = engine::NavMesh::SamplePosition(target->position(), kSampleDistance);
    if (!hit) return;
    if (engine::NavMeshAgent* agent = Agent()) agent->SetDestination(hit->position);
    if (!isRunning) {
        isRunning = true;
        PlayRun();
    }
    TurnTowards(hit->position);
}

void PlayerAIController::FoundIt() {
    // Taken before the base call, which may change these flags. Someone shielded or already out of
    // action keeps their agent as it is.
    const bool wasFree = IsAction && !HaveShield;
    CharacterController::FoundIt();
    if (!wasFree) return;
    isRunning = false;
    if (engine::NavMeshAgent* agent = Agent()) {
        // The path is dropped as well, so the agent does not resume the old walk when Save enables
        // it again.
        agent->ResetPath();
        agent->SetEnabled(false);
    }
}

void PlayerAIController::Save() {
    CharacterController::Save();
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(true);
}

void PlayerAIController::StopAction() {
    // With IsAction off, Move returns at once and sends no destination to the disabled agent.
    IsAction = false;
    if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
}

}  // namespace Game14
