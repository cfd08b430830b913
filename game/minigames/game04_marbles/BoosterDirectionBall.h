#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game4 {

// Before play: more balls a side for this play, and the play starts.
class BoosterDirectionBall : public Booster {
public:
    int amount = 1;

    std::string GetName() override { return "AddDirectionBall"; }
    void Active() override;
};

}  // namespace Game4
