#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game14 {

// During play, once: a faster player.
class BoosterSpeedIngame : public BoosterIngame {
public:
    float increaseValue = 0.15f;

    void Booster() override;
};

}  // namespace Game14
