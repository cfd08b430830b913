#pragma once

#include <vector>

#include "engine/core/Core.h"

// Points of a path set in the scene, as transforms.
class MyPath : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> _paths;

    // Their world positions in order; a point that is gone is left out.
    std::vector<engine::Vector3> GetPaths() const;
};
