/*
 * Puts one crowd member through its mingle: Init places it, revived and idle, a move call sends it
 * walking, and TakeDamage ends it. The walking itself is left to the movement and wandering
 * components, and each is tested before use. Once isDied is set, nothing here clears it.
 */
#include "game/minigames/game15_mingle/Bot.h"

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "game/minigames/game15_mingle/DeathSounds.h"

namespace Game15 {

void Bot::Awake() {
    if (Plinkar::Character* c = character.get()) c->RandomSkin();
}

void Bot::Init(const engine::Vector3& position) {
    CharacterMovement* m = characterMovement.get();
    if (m) {
        // StopMove halts only an enabled agent, so it comes before SetNav. The agent stays off
        // while the position is set, and Live turns it on again.
        m->StopMove();
        m->SetNav(false);
    }
    engine::Transform* t = transform();
    t->SetPosition(position);
    const engine::Vector3 outwards{position.x, 0, position.z};
    // Faces away from the hall's centre; a spot at the centre itself has no direction to look
    // along.
    if (glm::dot(outwards, outwards) > 1e-6f) t->SetRotation(engine::Quat::LookRotation(outwards));
    if (m) m->Live();
    if (Plinkar::Character* c = character.get())
        if (auto* moves = c->Movement().get()) moves->RandomIdleAnim();
}

void Bot::Play() {
    if (CharacterMovement* m = characterMovement.get()) m->SetNav(true);
}

void Bot::MoveToDestination(const engine::Vector3& point) {
    if (CharacterMovement* m = characterMovement.get()) {
        m->AnimRunNormal(true);
        m->MoveTarget(point);
    }
}

void Bot::MoveToDestination(engine::Transform* target, const engine::Vector3& offset) {
    if (!target) return;
    const engine::Vector3 at = target->position();
    MoveToDestination(engine::Vector3{at.x, 0, at.z} + offset);
}

void Bot::RandomMove() {
    if (BotRandomMove* wander = botRandomMove.get()) wander->MoveToRandomPosition();
}

void Bot::RandomDirection() {
    if (CharacterMovement* m = characterMovement.get()) m->RandomDirection();
}

void Bot::TakeDamage() {
    if (isDied) return;
    // Wandering stops first, or its routine could send the dead bot walking again.
    if (BotRandomMove* wander = botRandomMove.get()) wander->Stop();
    CharacterMovement* m = characterMovement.get();
    if (m) {
        m->StopMove();
        m->Die();
    }
    isDied = true;
    DeathSounds::Play(*this);
}

void Bot::SourceAttack(engine::Transform* source) {
    // From here the bot is carried along with whatever the source does.
    transform()->SetParent(source, true);
}

}  // namespace Game15
