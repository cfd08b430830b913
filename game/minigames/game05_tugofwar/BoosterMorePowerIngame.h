#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game5 {

// During play, once: a stronger tap for the rest of the play.
class BoosterMorePowerIngame : public BoosterIngame {
public:
    float increaseValue = 0.15f;

    void Booster() override;
};

}  // namespace Game5
