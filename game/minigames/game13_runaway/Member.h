#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game13 {

class EnemyFightForward;
class GroundChecker;
class HitReceiver;
class MemberDetector;
class MemberFighting;

// One character of the road: grey and frozen until a crowd member comes close, then a member of the
// crowd that runs, jumps, recruits and dies with it.
class Member : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;
    engine::Ref<engine::Collider> bodyCollider;
    engine::Ref<GroundChecker> groundChecker;
    engine::Ref<Game13::MemberFighting> fightingCpt;
    engine::Ref<MemberDetector> Detector;
    engine::Ref<HitReceiver> hitReceiver;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    engine::Ref<engine::ParticleSystem> fxBlood;
    float radius = 0.5f;
    float gravity = 10.f;
    float velocityUp = 0.f;
    bool IsPrepare = true;
    bool IsFound = false;
    bool IsImmortal = false;
    engine::Ref<engine::Transform> body;

    float Radius() const { return radius; }
    Game13::MemberFighting* MemberFighting() const;
    bool IsDied() const { return _isDied; }
    bool IsGrounded() const;

    void Start() override;
    void OnDestroy() override;

    void Move(engine::Vector3 direction, float speed);
    void Jump(float force);
    void TakeHit();
    void Die();
    void Active();
    void ActiveSkin();
    // Solid at once; outside the final fight it cannot die for its first 0.2 s.
    void SetMemberByRevive();
    bool IsCloseLeftEdge(float limit) const;
    bool IsCloseRightEdge(float limit) const;
    // The road duel against the enemy that took this member.
    void FightForward(EnemyFightForward* enemy);

    static constexpr float kSpawnProtection = 0.2f;
    static constexpr float kDeathForce = 50.f;

private:
    Plinkar::CharacterMovement* Movement() const;
    void ShowHideShopCallback(bool shown);
    engine::Routine IE_Mortal();
    engine::Routine IE_FightForward(engine::Ref<EnemyFightForward> enemy);

    // What Move last asked the animator for, so a steady run does not ask again every frame.
    enum class MoveAnim { Other, Idle, Run };
    void PlayMoveAnim(MoveAnim anim);

    bool _isDied = false;
    bool _listensToShop = false;
    MoveAnim _moveAnim = MoveAnim::Other;
    engine::Vector3 _facing{0, 0, 0};
};

}  // namespace Game13
