/*
 * Keeps a bot wandering in a loop: MoveToRandomPosition picks a point and starts WaitAndMove,
 * which waits for arrival, idles and then calls it again. Stop breaks the loop by ending that
 * routine.
 */
#include "game/minigames/game15_mingle/BotRandomMove.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"

namespace Game15 {

void BotRandomMove::MoveToRandomPosition() {
    // The point is drawn around the world's origin, not around the bot, and the mesh sample then
    // brings it to walkable ground.
    const engine::Vector3 candidate = engine::Random::insideUnitSphere() * moveRadius;
    const auto hit = engine::NavMesh::SamplePosition(candidate, moveRadius);
    targetPos = hit ? hit->position : engine::Vector3{0, 0, 0};
    // A failed sample is stored as the origin, and a target there starts no walk.
    if (glm::dot(targetPos, targetPos) < 1e-10f) return;
    isMoving = true;
    if (CharacterMovement* m = characterMovement.get()) {
        m->SetDestination(targetPos);
        m->AnimRunNormal(true);
    }
    StartWaitAndMove();
}

void BotRandomMove::StartWaitAndMove() {
    // Keeps a single loop per bot when a new walk is asked for midway.
    StopCoroutine(_wander);
    _wander = StartCoroutine(WaitAndMove());
}

engine::Routine BotRandomMove::WaitAndMove() {
    while (isMoving) {
        co_await engine::Wait::NextFrame();
        CharacterMovement* m = characterMovement.get();
        if (!m) co_return;
        if (m->HasReachedDestination()) {
            isMoving = false;
            m->StopMove();
        }
    }
    co_await engine::Wait::Seconds(idleTime);
    MoveToRandomPosition();
}

void BotRandomMove::Stop() {
    isMoving = false;
    StopWaitAndMove();
}

void BotRandomMove::StopWaitAndMove() {
    StopCoroutine(_wander);
}

}  // namespace Game15
