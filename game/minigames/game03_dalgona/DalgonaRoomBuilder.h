#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game03_dalgona/EnemyController.h"
#include "game/shell/nativeads/NativeAdsBillboard.h"

namespace Game3 {

// The room around the play: floor, walls and light, the player's table, the other contestants at
// their own tables, the guard, and the native-ad board on the far wall.
class DalgonaRoomBuilder {
public:
    static void BuildRoom(engine::Scene& scene);
    static engine::Transform* BuildTable(engine::Scene& scene);
    static void BuildContestants(engine::Scene& scene);
    static EnemyController* BuildGuard(engine::Scene& scene);
    // The native-ad billboard, inside the object that the play switches off.
    static NativeAdsBillboard* BuildNativeAdsContainer(engine::Scene& scene);
};

}  // namespace Game3
