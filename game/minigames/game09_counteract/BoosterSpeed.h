#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game9 {

// Before play: a faster player, and the play starts.
class BoosterSpeed : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game9
