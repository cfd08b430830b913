#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game9 {

// Before play: more seconds on the countdown, and the play starts.
class BoosterMoreTime : public Booster {
public:
    int moreTime = 10;

    std::string GetName() override { return "AddMoreTime"; }
    void Active() override;
};

}  // namespace Game9
