#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game12 {

// Before play: a faster leader and faster recruits from now on, and the play starts.
class BoosterSpeedUp : public Booster {
public:
    float percent = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game12
