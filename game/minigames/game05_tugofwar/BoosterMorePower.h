#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game5 {

// Before play: a stronger tap for this play, and the play starts.
class BoosterMorePower : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "AddMorePower"; }
    void Active() override;
};

}  // namespace Game5
