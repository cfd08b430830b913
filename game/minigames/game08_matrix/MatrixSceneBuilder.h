#pragma once

#include <string>
#include <vector>

#include "game/minigames/game08_matrix/GameLevel.h"

namespace engine {
class Scene;
}

namespace Game8 {

class BoardControl;

inline constexpr int kSceneIndex = 9;
inline constexpr const char* kSceneName = "8_Matrix";

// Why the level records or the board cannot be played, or empty when they can: no records, a step
// time that is not positive, a row under three tiles, a tile without a symbol for every shape.
std::string CheckLevels(const std::vector<GameLevel>& levels);
std::string CheckBoard(const BoardControl& board);

// The level scene: rows of glass tiles over the clouds from a start spot to a win spot, the jumper
// in the equipped skin, the follow camera, the start panel with the booster offer, the heads-up
// display with the shape buttons, and the revive offer. Throws when its values are unusable.
void BuildMatrixScene(engine::Scene& scene);

void RegisterScenes();

}  // namespace Game8
