#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game2 {

// Before play: magic-step charges, then the play starts.
class BoosterMagicStep : public Booster {
public:
    int amount = 1;

    std::string GetName() override { return "AddMagicStep"; }
    void Active() override;
};

}  // namespace Game2
