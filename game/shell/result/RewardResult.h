#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

// The character lying in the result scene in the skin the player has equipped.
class RewardResult : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;

    void Start() override;
};
