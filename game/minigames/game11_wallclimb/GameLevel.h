#pragma once

#include <string>

namespace Game11 {

// One level of the wall climb, set in the scene: the map scene (registered by name) and the time limit.
struct GameLevel {
    std::string Map;
    float Time = 40.f;
};

}  // namespace Game11
