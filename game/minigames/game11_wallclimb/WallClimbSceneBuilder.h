#pragma once

#include <string>
#include <vector>

#include "game/minigames/game11_wallclimb/GameLevel.h"

namespace engine {
class Scene;
}

namespace Game11 {

inline constexpr int kSceneIndex = 12;
inline constexpr const char* kSceneName = "11_Climb";

// Why the scene cannot be played, or empty: no level records, a record without a map or a time, a
// climber that cannot fly up.
std::string CheckSetup(const std::vector<GameLevel>& levels, float speedFlyUp);

// The level scene: the climber on the wall (the record's map loads beside it), the camera rig that
// follows it, the start panel (no booster), the heads-up display with the clock. It holds no revive
// offer: every loss is final. Throws when the setup cannot be played.
void BuildWallClimbScene(engine::Scene& scene);

// The level scene and the maps, by name.
void RegisterScenes();

}  // namespace Game11
