#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game3 {

// During play, once: more seconds on the countdown, or on the starting time when the needle has not
// been pressed yet.
class BoosterMoreTimeIngame : public BoosterIngame {
public:
    int increase = 15;

    void Booster() override;
};

}  // namespace Game3
