#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game4 {

// During play, once: more balls a side for the rest of the set.
class BoosterDirectionBallInGame : public BoosterIngame {
public:
    int amount = 1;

    void Booster() override;
};

}  // namespace Game4
