#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/core/Singleton.h"
#include "game/minigames/game12_escape/IFight.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game12 {

class MemberBody;
class StaffDetector;

// The leader the player steers with the stick.
class PlayerController : public Singleton<PlayerController>, public IFight {
public:
    PlayerController() { m_IsNeedDestroy = true; }

    engine::Ref<engine::ParticleSystem> fxBlood;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> bodyCharacter;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Collider> colBody;
    engine::Ref<StaffDetector> Detector;
    engine::Ref<MemberBody> memberBody;
    float moveSpeed = 5.f;
    float radius = 0.5f;
    int runIndex = 1;
    engine::Vector3 MoveDirection{0, 0, 0};
    bool isAutoMove = false;
    engine::Ref<engine::Transform> body;
    float SpeedBoost = 0.f;
    bool IsActive = false;
    bool IsImmortal = false;

    // Once dead the leader dies no second time until a revive.
    bool IsDead() const { return _isDead; }
    // The squad has been handed to the van.
    bool ReachedVan() const { return _reachedVan; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void TakeHit();
    void Fight(engine::Transform* target) override;
    void StopAction() { IsActive = false; }
    void ContinueAction() { IsActive = true; }
    void SpeedUp(float fraction) { moveSpeed *= 1.f + fraction; }
    void RunAnim();
    void Die();

    // The joystick is handed back this long after a run-in ends, once the guard's strike has passed.
    static constexpr float kRunInRecover = 0.2f;

private:
    void OnGameWin();
    void OnRevive();
    void ShowHideShopCallback(bool shown);
    void Stand();
    void DressAndArm();
    Plinkar::CharacterMovement* Movement() const;
    engine::Routine IE_Die();
    engine::Routine IE_Fight(engine::Ref<engine::Transform> target, int run);
    engine::Routine IE_Revive();

    bool _isDead = false;
    bool _reachedVan = false;
    bool _wasDriven = false;
    int _fightRun = 0;
};

}  // namespace Game12
