#pragma once

#include <vector>

#include "game/minigames/game08_matrix/GameLevel.h"

namespace Game8 {

// The scene's values. A step is a look at the next row (it shows within about 0.4 s of the landing)
// and a press: a few seconds are plenty for a player who looks, none too many for one who waits.
struct MatrixTuning {
    static constexpr int kRows = 7;
    static constexpr int kTilesPerRow = 3;
    static constexpr float kTileGap = 3.6f;
    static constexpr float kRowGap = 5.2f;
    // Where the first row lies ahead of the start spot.
    static constexpr float kFirstRowZ = 5.5f;
    static constexpr float kCameraFollowSpeed = 4.f;

    static std::vector<GameLevel> Levels() { return {{4.f}, {3.5f}, {3.f}}; }
};

}  // namespace Game8
