#pragma once

#include <string>

#include "engine/core/Core.h"

// Base of a pre-game booster: its name in ad placements and analytics, and its effect, applied once
// the player has earned it.
class Booster : public engine::Behaviour {
public:
    virtual std::string GetName() = 0;
    virtual void Active() = 0;
};
