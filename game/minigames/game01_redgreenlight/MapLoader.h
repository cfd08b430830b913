#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Game1 {

// Loads one of the field's maps beside the level scene, the next one at each play (also across
// restarts), and lets it go when disabled.
class MapLoader : public engine::Behaviour {
public:
    static constexpr int kLoadPriority = 100;

    // Names of map scenes registered in the scene table.
    std::vector<std::string> _allMaps;
    std::shared_ptr<engine::AsyncOperation> _asyncOperation;

    // The map a stored play count chooses; -1 when there are no maps.
    static int MapIndex(int countPlay, int mapCount);

    MapLoader() = default;
    // A copy loads its own map.
    MapLoader(const MapLoader& other) : Behaviour(other), _allMaps(other._allMaps) {}

    void Awake() override;
    void OnDisable() override;
};

}  // namespace Game1
