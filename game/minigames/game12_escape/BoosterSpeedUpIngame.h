#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game12 {

// During play, once: a faster leader, and faster recruits from now on.
class BoosterSpeedUpIngame : public BoosterIngame {
public:
    float percent = 0.15f;

    void Booster() override;
};

}  // namespace Game12
