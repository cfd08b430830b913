#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/EnemyController.h"

namespace Game3 {

// The room around the play: floor, walls and light, the player's table, the other contestants at
// their own tables, the guard, and the native-ad board on the far wall.
class DalgonaRoomBuilder {
public:
    static void BuildRoom(engine::Scene& scene);
    static engine::Transform* BuildTable(engine::Scene& scene);
    static void BuildContestants(engine::Scene& scene);
    static EnemyController* BuildGuard(engine::Scene& scene);
    // A placeholder for the native ad's view until the ad layer fills it.
    static engine::GameObject* BuildNativeAdsContainer(engine::Scene& scene);
};

}  // namespace Game3
