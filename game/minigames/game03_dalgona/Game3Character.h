#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

namespace Game3 {

// A contestant at another table, idling in a random skin.
class Game3Character : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;

    void Start() override;
};

}  // namespace Game3
