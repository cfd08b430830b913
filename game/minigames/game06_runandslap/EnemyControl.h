#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/minigames/game06_runandslap/DetectorAnimationEvent.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game6 {

// The duel's opponent: slaps on a steady rhythm, each slap landing before the next begins.
class EnemyControl : public engine::Behaviour {
public:
    float _interval = 0.5f;
    float _currentHP = 1.f;
    float _damage = 0.1f;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<DetectorAnimationEvent> _detectorAnimEvent;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    bool _isActive = false;
    bool _actionDone = false;
    bool _inActionFinal = false;
    engine::RoutineHandle _crFight;

    float CurrentHP() const { return _currentHP; }
    bool InActionFinal() const { return _inActionFinal; }

    void OnEnable() override;
    void OnDisable() override;

    void RunToPlayer(engine::Vector3 point);
    // Stops a fight routine still running first, so only one slaps.
    void StartFight();
    void StopFight();
    void TakeDamage(float damage);
    void Die();
    void Win();
    void OnFinishHit(const std::string& text);

    static constexpr float kRunSeconds = 1.f;
    static constexpr float kDieForce = 500.f;

private:
    engine::Routine IE_Fight();
    bool MayFight() const;
    Plinkar::CharacterMovement* Movement() const;
};

}  // namespace Game6
