#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game3 {

// Before play: more seconds on the candy's countdown; the player still starts from the start panel.
class BoosterMoreTime : public Booster {
public:
    int increase = 15;

    std::string GetName() override { return "AddMoreTime"; }
    void Active() override;
};

}  // namespace Game3
