#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game6 {

// During play, once: more health at once, even past a full bar.
class BoosterMoreHpIngame : public BoosterIngame {
public:
    float hpStart = 0.5f;

    void Booster() override;
};

}  // namespace Game6
