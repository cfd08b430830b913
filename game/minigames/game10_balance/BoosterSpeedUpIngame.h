#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game10 {

// During play, once: a faster walk for the rest of the play.
class BoosterSpeedUpIngame : public BoosterIngame {
public:
    float increaseValue = 0.15f;

    void Booster() override;
};

}  // namespace Game10
