/*
 * Holds the player's settings, which the scene builder fills in, and the state its coroutines and
 * Update share. _isActive gates the whole of Update, while _isCanShoot gates just the search for
 * an opponent.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Joystick.h"
#include "game/minigames/game09_counteract/EnemyBot.h"
#include "game/shell/characters/Character.h"

namespace Game9 {

// The player: moved by the stick inside its rectangle, stabbing the first opponent in reach on a
// steady rhythm; an arrow points at the nearest one.
class CharacterControl : public engine::Behaviour {
public:
    static inline engine::Ref<CharacterControl> I;

    float _speedMove = 5.f;
    // Handed to the controller as the reach when it looks for an opponent to stab.
    float _rangleAttack = 1.6f;
    // x is the lower limit and y the upper one; the same holds for _rangleZ.
    engine::Vector2 _rangleX{-7, 7};
    engine::Vector2 _rangleZ{-7, 7};
    float _intervalAttack = 0.8f;
    engine::Ref<engine::Joystick> _joystick;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<engine::Transform> arrowTarget;
    engine::Ref<Plinkar::Character> character;
    // Seconds from the start of a stab to its hit; _timeExitAim then runs before the player may
    // move again.
    float _timeEnterAim = 0.4f;
    float _timeExitAim = 0.2f;
    bool _isActive = false;
    bool _isCanShoot = false;
    // Game time of the last search for an opponent, whether or not it found one.
    float _timeShootPass = 0.f;
    engine::Ref<EnemyBot> _enemyTarget;
    engine::Ref<EnemyBot> _enemyAttack;
    engine::Vector3 _dirTarget{0, 0, 0};
    engine::Vector3 dirMovement{0, 0, 0};
    engine::RoutineHandle _crLookAt;

    bool IsDead() const { return _isDead; }

    void Awake() override { I = this; }
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void SetActive(bool isActive) {
        _isActive = isActive;
        _isCanShoot = isActive;
    }
    // Boosts multiply: two of 0.15 take a speed of 5 to 5.75 and then to about 6.61.
    void IncreaseSpeed(float fraction) { _speedMove *= 1.f + fraction; }
    void Attack(EnemyBot* enemy);
    void UpdateArrowTarget();
    // Once: a dead player dies no second time.
    void Die();
    void ShowWin();
    void OnRevive();
    void ShowHideShopCallback(bool shown);

    static constexpr float kDieForce = 500.f;

private:
    engine::Routine IE_Attack(engine::Ref<EnemyBot> enemy);
    engine::Routine IE_LookAt(engine::Vector3 target, float duration);
    Plinkar::CharacterMovement* Movement() const;

    // Kept so that Die can stop a stab before its hit lands.
    engine::RoutineHandle _crAttack;
    bool _isDead = false;
    // Separate from _isActive, which a stab switches off and on again by itself.
    bool _hasWon = false;
};

}  // namespace Game9
