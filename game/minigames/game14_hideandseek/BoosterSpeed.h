#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game14 {

// Before play: a faster player; the start panel still starts the play.
class BoosterSpeed : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game14
