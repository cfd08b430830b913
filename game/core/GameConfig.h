#pragma once

#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

// The level list: the scene indices of the level scenes in play order. It lives for the whole run; the
// loading scene replaces it once with the remote list, which the level scenes then read.
class GameConfig : public Singleton<GameConfig> {
public:
    static constexpr const char* kRemoteKey = "list_level_index";

    // Set in the scene.
    std::vector<int> _gameSceneIDs;

    const std::vector<int>& GameSceneIDs() const { return _gameSceneIDs; }
    void SetGameSceneIDs(std::vector<int> ids);

    // Replaces the list with the remote "list_level_index" (a JSON array of integers). Entries that
    // name no level scene of the build are dropped; an unreadable or empty list keeps the current one.
    void LoadLevelFromRemote();

    // Brings a saved level index outside the list back into it (floor modulo the length) and saves.
    void FitSavedLevel();

    // Scene indices 2 to 16: mini-games 1 to 15 in order.
    static std::vector<int> DefaultLevelList();
    // True for a registered scene index that is neither the loading nor the result scene.
    static bool IsLevelScene(int sceneIndex);

    void Awake() override;

private:
    // The ids that name a level scene, with a warning for each dropped one.
    static std::vector<int> Filter(const std::vector<int>& ids, std::string_view source);
};
