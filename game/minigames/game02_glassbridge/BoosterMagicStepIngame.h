#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game2 {

// During play: one more magic-step charge, on top of those not yet spent.
class BoosterMagicStepIngame : public BoosterIngame {
public:
    int amount = 1;

    void Booster() override;
};

}  // namespace Game2
