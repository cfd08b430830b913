#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game15_mingle/RoomManager.h"

namespace Game15 {

// The still hall and the ring of 32 rooms on its turning carrier; the ring's walls are navigation
// geometry on the carrier, not colliders.
class RingBuilder {
public:
    // Where room i stands on the carrier: heading startHeading - 11.25 i degrees.
    static float RoomHeading(int index, float startHeading);

    struct Parts {
        engine::Transform* hall = nullptr;
        RoomManager* roomManager = nullptr;
    };
    // startHeading: the heading of the rooms the player faces from its start.
    static Parts Build(engine::Scene& scene, float startHeading);
};

}  // namespace Game15
