#pragma once

#include <vector>

#include "engine/core/Core.h"

// Shows one of its objects, chosen at random at start, and hides the others.
class RandomObject : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _allObjects;

    void Start() override;
};
