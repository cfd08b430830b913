#pragma once

#include <string>

#include "game/core/Booster.h"

namespace Game13 {

// Before play: more members around the start member, and the play starts.
class BoosterAddMembers : public Booster {
public:
    int amount = 3;

    std::string GetName() override { return "AddMoreMembers"; }
    void Active() override;
};

}  // namespace Game13
