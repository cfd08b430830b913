/*
 * Declares the movement shared by bots and the player, tying a navigation agent to a character's
 * animation and its physics parts. The agent, collider and rigidbody are tested before use, so a
 * character lacking one skips that part.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game15 {

// How a bot or the player walks on the navigation mesh, stops, dies in its death pose and lives again.
class CharacterMovement : public engine::Behaviour {
public:
    static constexpr int kDeadLayer = 15;
    // Applied opposite to the character's facing when it dies.
    static constexpr float kDeathForce = 200.f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::ParticleSystem> fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<Plinkar::Character> character;
    // The last point given to SetDestination; stopping does not clear it.
    engine::Vector3 targetPos{0, 0, 0};

    engine::NavMeshAgent* Agent() const { return agent.get(); }

    void SetDestination(const engine::Vector3& point);
    void MoveTarget(const engine::Vector3& point);
    void Move(const engine::Vector3& offset);
    void StopMove();
    // False also covers a missing or disabled agent, so it does not prove that the character is
    // still walking.
    bool HasReachedDestination() const;
    void Die();
    void Live();
    void IncreaseSpeed(float increase);
    void AnimRunNormal(bool run);
    void AnimVictory();
    void RandomDirection();
    void SetNav(bool on);

private:
    Plinkar::CharacterMovement* Moves() const;
    engine::Routine WatchArrival();
    // At most one arrival watcher is kept: SetDestination replaces it and StopMove ends it.
    engine::RoutineHandle _arrival;
};

}  // namespace Game15
