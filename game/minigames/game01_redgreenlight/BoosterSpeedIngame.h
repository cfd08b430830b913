#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game1 {

// During play, once: the player runs faster.
class BoosterSpeedIngame : public BoosterIngame {
public:
    float increaseValue = 0.15f;

    void Booster() override;
};

}  // namespace Game1
