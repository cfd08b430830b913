#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game15 {

// During play, once: a faster player for the rest of the scene.
class BoosterSpeedIngame : public BoosterIngame {
public:
    float increaseValue = 0.15f;

    void Booster() override;
};

}  // namespace Game15
