#pragma once

#include <string>
#include <vector>

#include "game/minigames/game07_smash/GameLevel.h"

namespace engine {
class Scene;
}

namespace Game7 {

inline constexpr int kSceneIndex = 8;
inline constexpr const char* kSceneName = "7_Smash";
// The layer of the tappable holes.
inline constexpr int kHoleLayer = 9;

// Why a table of level records cannot drive `holeCount` holes, or empty when it can: no records, a
// goal below 1, a time that is not positive, or fewer intervals than holes.
std::string CheckLevels(const std::vector<GameLevel>& levels, int holeCount);

// The level scene: a board of holes seen from above, the hammer, the start panel, the heads-up
// display and the revive offer. Throws when the level records are unusable.
void BuildSmashScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game7
