#pragma once

#include <map>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/game06_runandslap/PlayerFighting.h"
#include "game/minigames/game06_runandslap/PlayerMovement.h"
#include "game/minigames/game06_runandslap/TypeItemCollect.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game6 {

// The runner: health that drains while running, items that heal or hurt, the checkpoint, death,
// revive and the win pose.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    float _startHP = 0.25f;
    float _speedHPDown = 0.01f;
    std::map<TypeItemCollect, float> _configItems;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerFighting> _playerFighting;
    float _currentHP = 0.f;
    bool _isActive = false;
    bool _isStartFighting = false;

    float CurrentHP() const { return _currentHP; }
    bool IsActive() const { return _isActive; }
    PlayerFighting* Fighting() const { return _playerFighting.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Active();
    void SetHpStart(float hp) { _startHP = hp; }
    void AddMoreHp(float amount) { _currentHP += amount; }
    void StartFight();
    void StopFight();
    void TakeDamage(float damage);
    void Die();
    void RequireGameOver();
    void Win();
    void OnRevive();
    void ShowHideShopCallback(bool shown);

    static constexpr float kKnockBack = 1.5f;
    static constexpr float kKnockBackSeconds = 0.25f;
    static constexpr float kDieForce = 500.f;

private:
    // An item's health change: never above the larger of 1 and the health it found, so a heal keeps
    // what the in-game booster gave; true when it emptied the health.
    bool ApplyItem(TypeItemCollect kind);
    void ShowHp();
    void KnockBack(engine::Vector3 from);
    Plinkar::CharacterMovement* Movement() const;
    void SetMoving(bool moving);
};

}  // namespace Game6
