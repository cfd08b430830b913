/*
 * Picks a map by the stored play count, starts loading it beside the current scene, and advances
 * the count for the next play. The load handle is kept so that OnDisable can release it once.
 */
#include "game/minigames/game01_redgreenlight/MapLoader.h"

#include <limits>

#include "engine/data/Prefs.h"
#include "engine/math/Mathf.h"
#include "game/minigames/game01_redgreenlight/Game1Keys.h"

namespace Game1 {

int MapLoader::MapIndex(int countPlay, int mapCount) {
    if (mapCount <= 0) return -1;
    // The count wraps around the list: with 3 maps, count 7 gives index 1.
    return engine::Mathf::Mod(countPlay, mapCount);
}

void MapLoader::Awake() {
    const int count = engine::Prefs::GetInt(Game1Keys::kCountPlay, 0);
    const int index = MapIndex(count, static_cast<int>(_allMaps.size()));
    if (index < 0) {
        engine::Log::Error("MapLoader: no maps to load; the field has no map this play");
        return;
    }
    _asyncOperation = engine::SceneManager::LoadAdditiveAsync(_allMaps[static_cast<std::size_t>(index)],
                                                              gameObject()->scene(), kLoadPriority);
    // Adding 1 to the largest int would overflow, so the count restarts at 0.
    const int next = count == std::numeric_limits<int>::max() ? 0 : count + 1;
    engine::Prefs::SetInt(Game1Keys::kCountPlay, next);
}

void MapLoader::OnDisable() {
    if (!_asyncOperation) return;
    engine::SceneManager::Release(_asyncOperation);
    _asyncOperation.reset();
}

}  // namespace Game1
