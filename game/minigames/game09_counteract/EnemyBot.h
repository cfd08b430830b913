/*
 * Holds the state of one opponent, which is shared between its own Update, the EnemyHandle that
 * creates, starts and searches for it, and the stab that ends it. It moves only while isStarted
 * and _isActive are both true.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game9 {

// An opponent: wanders between random points of its rectangle and dies from one stab.
class EnemyBot : public engine::Behaviour {
public:
    float _speedMove = 1.5f;
    // Lowest and highest x of the wandering. EnemyHandle places copies by the ranges passed to it
    // and does not write these, so the template must carry matching values.
    engine::Vector2 _rangleX{-6, 6};
    engine::Vector2 _rangleZ{-6, 6};
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<BloodPS> bloodPS;
    engine::Ref<engine::Transform> body;
    // Set by EnemyHandle::StartEnemies, so opponents created before play stand still until it
    // begins.
    bool isStarted = false;
    bool _isActive = true;
    engine::Vector3 _target{0, 0, 0};
    // Remembers the last animation asked for, so that running starts once and not on every frame.
    bool isMoving = false;

    bool IsActive() const { return _isActive; }

    void Start() override;
    void Update() override;

    void GetRandomPos();
    void TakeDamage();
    void EffectTakeDamage(engine::Vector3 direction);
};

}  // namespace Game9
