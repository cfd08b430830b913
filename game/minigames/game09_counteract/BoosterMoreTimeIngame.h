#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game9 {

// During play, once: more seconds on the countdown.
class BoosterMoreTimeIngame : public BoosterIngame {
public:
    int moreTime = 10;

    void Booster() override;
};

}  // namespace Game9
