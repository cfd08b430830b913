#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/game12_escape/IFight.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game12 {

class MemberBody;
class StaffDetector;
class StaffManager;

// A staff member: grey and frozen until the squad comes within reach, then a recruit that follows
// the leader and recruits in turn.
class Staff : public engine::Behaviour, public IFight {
public:
    engine::Ref<engine::ParticleSystem> fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<engine::Collider> bodyCollider;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<StaffDetector> Detector;
    engine::Ref<MemberBody> MemberCpt;
    float moveSpeed = 500.f;
    float radius = 0.5f;
    engine::Ref<engine::Transform> body;
    bool IsFound = false;
    engine::Ref<StaffManager> manager;

    float Radius() const { return radius; }
    bool IsDead() const { return _isDead; }

    void Awake() override { body = transform(); }
    void Start() override;

    void Active();
    void Move(engine::Vector3 direction, bool isBackToManager);
    void Stop();
    void SpeedUp(float fraction) { moveSpeed *= 1.f + fraction; }
    void RunAnim();
    // Nothing harms a member once the van has the squad.
    void TakeHit();
    void Die();
    void Fight(engine::Transform* target) override;

private:
    void OnGameWin();
    engine::Routine IE_Fight(engine::Ref<engine::Transform> target);
    Plinkar::CharacterMovement* Movement() const;

    bool _isDead = false;
};

}  // namespace Game12
