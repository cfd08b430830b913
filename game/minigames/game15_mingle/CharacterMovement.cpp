/*
 * Moves a character by steering its navigation agent and keeps its animation in step.
 * SetDestination starts the agent together with a watcher that stops the character on arrival and
 * turns it a random way; StopMove cancels that watcher. Die and Live are opposites that switch the
 * agent, collider and body constraints between a corpse and a walker.
 */
#include "game/minigames/game15_mingle/CharacterMovement.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace Game15 {

Plinkar::CharacterMovement* CharacterMovement::Moves() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void CharacterMovement::SetDestination(const engine::Vector3& point) {
    targetPos = point;
    if (engine::NavMeshAgent* a = agent.get()) {
        // StopMove leaves the agent stopped, so a new destination has to release it first.
        a->SetStopped(false);
        a->SetDestination(point);
    }
    StopCoroutine(_arrival);
    _arrival = StartCoroutine(WatchArrival());
}

engine::Routine CharacterMovement::WatchArrival() {
    // Gives the agent a frame to take up the new destination before arrival is first tested.
    co_await engine::Wait::NextFrame();
    while (!HasReachedDestination()) co_await engine::Wait::NextFrame();
    StopMove();
    RandomDirection();
}

void CharacterMovement::MoveTarget(const engine::Vector3& point) {
    // The destination is the surface straight below the point. When the ray hits nothing, the
    // earlier destination stands.
    if (auto hit = engine::Physics::Raycast(point, {0, -1, 0})) SetDestination(hit->point);
}

void CharacterMovement::Move(const engine::Vector3& offset) {
    // The offset is scaled by the agent's speed: 0.02 at speed 5 moves 0.1.
    if (engine::NavMeshAgent* a = agent.get()) a->Move(offset * a->speed());
}

void CharacterMovement::StopMove() {
    if (!gameObject()->activeInHierarchy()) return;
    if (engine::NavMeshAgent* a = agent.get(); a && a->isActiveAndEnabled()) a->SetStopped(true);
    if (Plinkar::CharacterMovement* m = Moves()) m->NormalIdleAnim(1);
    StopCoroutine(_arrival);
}

bool CharacterMovement::HasReachedDestination() const {
    const engine::NavMeshAgent* a = agent.get();
    // A missing or disabled agent never counts as arrived, so a watcher goes on waiting.
    if (!a || !a->isActiveAndEnabled()) return false;
    if (a->pathPending() || a->remainingDistance() > a->stoppingDistance()) return false;
    const engine::Vector3 v = a->velocity();
    // Being within stopping distance is not enough while a path remains: the squared speed must
    // also be at most 0.5, about 0.7 units per second.
    return !a->hasPath() || glm::dot(v, v) <= 0.5f;
}

void CharacterMovement::Die() {
    // The agent goes off before the push, so that it does not steer the body any more.
    SetNav(false);
    if (engine::Collider* c = coll.get()) c->SetEnabled(false);
    if (engine::Rigidbody* r = rb.get()) r->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
    Plinkar::Character* c = character.get();
    if (c) c->Die();
    if (Plinkar::CharacterMovement* m = Moves()) {
        // Pushes against the facing direction, so the body is thrown backwards.
        m->AddForce(-transform()->forward() * kDeathForce);
        m->ChangeLayer(kDeadLayer);
        m->RandomDieAnim();
    }
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
    if (BloodPS* blood = bloodPS.get()) blood->ShowAndPause(body.get(), 1.5f, 1.f, 1.f);
}

void CharacterMovement::Live() {
    SetNav(true);
    if (Plinkar::Character* c = character.get()) c->Live();
    if (engine::Collider* c = coll.get()) c->SetEnabled(true);
    // Replaces the frozen position set by Die: the body can move and turn about the vertical axis
    // but cannot tip over.
    if (engine::Rigidbody* r = rb.get())
        r->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                          engine::RigidbodyConstraints::FreezeRotationZ);
    if (Plinkar::CharacterMovement* m = Moves()) m->IdleAnim(1, 0.f);
    if (BloodPS* blood = bloodPS.get()) blood->Stop();
}

void CharacterMovement::IncreaseSpeed(float increase) {
    // Increases compound: two of 0.15 give 1.3225 times the starting speed.
    if (engine::NavMeshAgent* a = agent.get()) a->SetSpeed(a->speed() * (1.f + increase));
}

void CharacterMovement::AnimRunNormal(bool run) {
    if (Plinkar::CharacterMovement* m = Moves()) run ? m->NormalRunAnim(1) : m->NormalIdleAnim(1);
}

void CharacterMovement::AnimVictory() {
    if (Plinkar::CharacterMovement* m = Moves()) m->WinAnim(1);
}

void CharacterMovement::RandomDirection() {
    transform()->SetEulerAngles({0, engine::Random::Range(-180.f, 180.f), 0});
}

void CharacterMovement::SetNav(bool on) {
    if (engine::NavMeshAgent* a = agent.get()) a->SetEnabled(on);
}

}  // namespace Game15
