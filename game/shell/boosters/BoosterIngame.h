#pragma once

#include <string>

#include "engine/core/Core.h"

// Base of a mini-game's in-game booster button (the Button on its own object): one rewarded ad, one
// use per play. Subclasses override Booster, call this one first, then apply their effect.
class BoosterIngame : public engine::Behaviour {
public:
    // Set in the scene: the booster's name in ad placements and analytics.
    std::string _boosterName;

    void Start() override;

    virtual void Booster();

    void OnClick();
};
