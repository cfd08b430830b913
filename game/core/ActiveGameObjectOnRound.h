#pragma once

#include "engine/core/Core.h"

// Keeps its object only at one level index (or everywhere but there); decided once, at start.
class ActiveGameObjectOnRound : public engine::Behaviour {
public:
    // Set in the scene: a level index, and whether the object stays at it (true) or everywhere else.
    int _roundCompare = 0;
    bool _isEqual = true;

    void Start() override;
};
