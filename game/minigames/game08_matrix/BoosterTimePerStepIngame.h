#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game8 {

// During play, once: the current step and every later one get more time.
class BoosterTimePerStepIngame : public BoosterIngame {
public:
    float increaseValue = 1.f;

    void Booster() override;
};

}  // namespace Game8
