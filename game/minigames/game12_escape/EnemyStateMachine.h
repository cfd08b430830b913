#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/game12_escape/BaseEnemyState.h"
#include "game/minigames/game12_escape/StateFactory.h"
#include "game/shell/characters/Soldier.h"
#include "game/shell/components/BloodPS.h"

namespace Game12 {

class MemberBody;
class StaffManager;
class VisionCone;

// A knife guard: walks its loop of states and watches its cone. A member seen in the cone costs the
// squad its last recruit (and the guard its life); a member touching it from outside the cone kills it.
class EnemyStateMachine : public engine::Behaviour {
public:
    EnemyStateMachine() : factory(*this) {}
    EnemyStateMachine(const EnemyStateMachine& other);

    engine::Ref<engine::ParticleSystem> fxBlood;
    engine::Ref<VisionCone> visionCone;
    engine::Ref<Plinkar::Soldier> soldier;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    float detectRadius = 2.f;
    float detectAngle = 30.f;
    float radius = 0.5f;
    std::vector<StateConfigure> configStatesLoop;
    StateFactory factory;
    std::unique_ptr<BaseEnemyState> currentState;
    int indexCurrentConfig = -1;
    StateType currentType = StateType::Idle;
    bool continueLoopState = true;
    bool foundTarget = false;
    engine::Ref<StaffManager> staffManager;
    engine::Ref<engine::Transform> Body;
    bool WasKilled = false;
    bool IsActive = true;
    engine::Event<MemberBody*> OnKillMember;
    float negativeAngle = 0.f;
    float positiveAngle = 0.f;

    float Radius() const { return radius; }

    // The strike lands this long after the guard reaches its victim.
    static constexpr float kStrikeDelay = 0.07f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StopAction() { IsActive = false; }
    void ContinueAction() { IsActive = true; }
    void KillMember(MemberBody* member);
    void Fight(MemberBody* member);
    void KillMySelf(float delay);
    // The guard's strike on its victim, then its own death.
    void Strike(MemberBody* member);
    void Die();
    void ToNextState();
    bool CheckInFieldOfView(const engine::Transform& body) const;
    bool CheckInZone(const engine::Transform& body) const;

private:
    void LookForSquad();
    void EnterState(std::unique_ptr<BaseEnemyState> state, StateType type);
    engine::Routine IE_KillMySelf(float delay);
    engine::Routine IE_Strike(engine::Ref<MemberBody> member);

    bool _isDead = false;
};

}  // namespace Game12
