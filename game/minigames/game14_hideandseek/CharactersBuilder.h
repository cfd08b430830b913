#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game14_hideandseek/PlayerAIController.h"
#include "game/minigames/game14_hideandseek/PlayerController.h"

namespace Game14 {

// The yard's characters, each with its collider and a kinematic body on its controller's object so
// that a touch on a cage is heard, and its cage hidden around it.
class CharactersBuilder {
public:
    // The knife guard with its count over its head, its marker and its view cone (off until the count ends).
    static PlayerAIController* Seeker(engine::Scene& scene, engine::Vector3 at, float yaw);
    static PlayerAIController* Hider(engine::Scene& scene, int index, engine::Vector3 at, float yaw);
    static PlayerController* Player(engine::Scene& scene, engine::Vector3 at, float yaw);
};

}  // namespace Game14
