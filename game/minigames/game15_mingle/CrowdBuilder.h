#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game15_mingle/Bot.h"
#include "game/minigames/game15_mingle/PlayerController.h"

namespace Game15 {

// The player and the bots: a character with a tagged collider on a kinematic body, so the rooms'
// triggers count it, walking on the navigation mesh.
class CrowdBuilder {
public:
    static PlayerController* BuildPlayer(engine::Scene& scene, const engine::Vector3& startPos, float speed);
    static Bot* BuildBot(engine::Transform* parent, int index, float speed);
};

}  // namespace Game15
