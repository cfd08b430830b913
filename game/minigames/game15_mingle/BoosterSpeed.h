#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game15 {

// Before play: a faster player for the whole scene; the play still starts from the start panel.
class BoosterSpeed : public Booster {
public:
    float increaseValue = 0.15f;

    std::string GetName() override { return "IncreaseSpeed"; }
    void Active() override;
};

}  // namespace Game15
