#pragma once

#include <vector>

#include "engine/core/Core.h"

// Shows one hat of its list, chosen at random.
class RandomHat : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _allHats;

    void StartRandom();
};
