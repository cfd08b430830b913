#pragma once

#include "game/shell/boosters/BoosterIngame.h"

namespace Game13 {

// During play, once: more members beside the crowd (at the line during the final fight).
class BoosterAddMembersIngame : public BoosterIngame {
public:
    int amount = 3;

    void Booster() override;
};

}  // namespace Game13
