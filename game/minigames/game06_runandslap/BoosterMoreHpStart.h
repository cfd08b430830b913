#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game6 {

// Before play: the run starts with more health, and the play starts.
class BoosterMoreHpStart : public Booster {
public:
    float hpStart = 0.5f;

    std::string GetName() override { return "AddMoreHpStart"; }
    void Active() override;
};

}  // namespace Game6
