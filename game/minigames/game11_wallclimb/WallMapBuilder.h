#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Game11 {

// A flat stone on the climber's line: its bottom height, its height, its centre across and its width.
struct StonePlate {
    float y, height, x, width;
};

// A map of the wall: its height (the top, where the climber lands) and its stones.
struct WallMap {
    std::string name;
    float height;
    std::vector<StonePlate> stones;
};

// The three maps, from an easy wall to a tall one with many stones.
const std::vector<WallMap>& WallMaps();

// A map scene: the wall of plain panels tagged "Wall", the stones tagged "Stone" standing out of it,
// the height labels, the "Check_Point" trigger just under the top and the Level marker on top.
void BuildWallMap(engine::Scene& scene, const WallMap& map);

}  // namespace Game11
