/*
 * Walks one opponent about and handles its death. Start gives it a random look and a first target,
 * and Update steps towards that target once EnemyHandle has set isStarted. TakeDamage ends the
 * walking and passes the kill to Game9Control, which counts it towards the goal.
 */
#include "game/minigames/game09_counteract/EnemyBot.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/minigames/game09_counteract/Game9Control.h"
#include "game/shell/characters/CharacterMovement.h"

namespace Game9 {

void EnemyBot::Start() {
    GetRandomPos();
    if (Plinkar::Character* c = character.get()) {
        c->RandomSkin();
        if (auto* movement = c->Movement().get()) movement->RandomIdleAnim();
    }
}

void EnemyBot::GetRandomPos() {
    _target = {engine::Random::Range(_rangleX.x, _rangleX.y), 0,
               engine::Random::Range(_rangleZ.x, _rangleZ.y)};
}

void EnemyBot::Update() {
    if (!isStarted || !_isActive) return;
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    engine::Vector3 v = _target - at;
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The new target counts from the next frame: v and length still hold the old one, so this
    // frame's step keeps the old direction.
    if (length <= 1.f) GetRandomPos();
    auto* movement = character ? character->Movement().get() : nullptr;
    // Exactly on the target there is no direction, and the division below would be by zero. The
    // bot idles for this frame and sets off for its new target in the next.
    if (length == 0.f) {
        if (isMoving && movement) movement->RandomIdleAnim();
        isMoving = false;
        return;
    }
    const engine::Vector3 dir = v / length;
    t->LookAt(at + dir);
    t->SetPosition(at + dir * (_speedMove * engine::Time::deltaTime()));
    if (!isMoving && movement) movement->RunAnim(engine::Random::Range(1, 5), 1.f, 0.f);
    isMoving = true;
}

void EnemyBot::TakeDamage() {
    // Stops Update and makes both EnemyHandle queries skip the body. Every call reports a kill, so
    // callers pass only opponents that are still active.
    _isActive = false;
    if (engine::BoxCollider* collider = boxCollider.get()) collider->SetEnabled(false);
    if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
    if (Plinkar::Character* c = character.get()) c->Die();
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
    if (Game9Control* control = Game9Control::I.get()) control->EnemyDie();
}

void EnemyBot::EffectTakeDamage(engine::Vector3 direction) {
    // A unit direction slides the body 3 units in half a second. Update writes the same position
    // while the bot is active, so the slide has the transform to itself only after TakeDamage.
    engine::Tween::Move(transform(), transform()->position() + direction * 3.f, 0.5f);
}

}  // namespace Game9
