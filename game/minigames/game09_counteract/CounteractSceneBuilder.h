#pragma once

#include <string>
#include <vector>

#include "game/minigames/game09_counteract/GameLevel.h"

namespace engine {
class Scene;
}

namespace Game9 {

inline constexpr int kSceneIndex = 10;
inline constexpr const char* kSceneName = "9_Counteract";

// Why the level records cannot be played, or empty: no records, a goal below 1, no opponents, no time.
std::string CheckLevels(const std::vector<GameLevel>& levels);

// The level scene: a walled arena, the player with a knife on the stick, the opponents' spawner with
// its inactive template, the arrow, the follow camera, the start panel with two booster offers, the
// heads-up display and the revive offer. Throws when the records are unusable.
void BuildCounteractScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game9
