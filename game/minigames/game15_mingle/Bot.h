#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game15_mingle/BotRandomMove.h"
#include "game/minigames/game15_mingle/CharacterMovement.h"
#include "game/minigames/game15_mingle/ITakeDamage.h"
#include "game/shell/characters/Character.h"

namespace Game15 {

// One of the crowd: placed in the hall each mingle, then sent to a room or left to wander.
class Bot : public engine::Behaviour, public ITakeDamage {
public:
    engine::Ref<Plinkar::Character> character;
    engine::Ref<CharacterMovement> characterMovement;
    engine::Ref<BotRandomMove> botRandomMove;
    bool isDied = false;

    bool IsDied() const { return isDied; }

    void Awake() override;
    void Init(const engine::Vector3& position);
    void Play();
    void MoveToDestination(const engine::Vector3& point);
    void MoveToDestination(engine::Transform* target, const engine::Vector3& offset);
    void RandomMove();
    void RandomDirection();

    void TakeDamage() override;
    void SourceAttack(engine::Transform* source) override;
};

}  // namespace Game15
