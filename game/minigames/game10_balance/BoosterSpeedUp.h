#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game10 {

// Before play: a faster walk, and the play starts.
class BoosterSpeedUp : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game10
