#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game1 {

// Before play: the player runs faster. The play still starts with the tap.
class BoosterSpeed : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game1
