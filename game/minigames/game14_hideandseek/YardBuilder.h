#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Game14 {

inline constexpr int kHiderLayer = 10;
inline constexpr int kBotLayer = 11;
inline constexpr int kObstacleLayer = 12;

// A piece of cover on the yard's floor: its centre and its size.
struct Cover {
    engine::Vector3 at;
    engine::Vector3 size;
};

// The walled yard: the floor, the walls and the cover on the obstacle layer, and the navigation
// surface: the floor is walked on, the walls and cover only cut it (their tops are not walkable).
class YardBuilder {
public:
    static const std::vector<Cover>& Covers();
    static engine::Transform* Build(engine::Scene& scene);
    // Names the layers this scene uses.
    static void NameLayers();
};

}  // namespace Game14
