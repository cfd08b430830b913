#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game8 {

// Before play: every step of this play gets more time, and the play starts.
class BoosterTimePerStep : public Booster {
public:
    float increaseValue = 1.f;

    std::string GetName() override { return "MoreTimePerStep"; }
    void Active() override;
};

}  // namespace Game8
