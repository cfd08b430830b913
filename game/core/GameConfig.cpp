/*
 * Holds the level list and keeps the saved level index inside it. A remote list is parsed and
 * filtered to scenes in the build; if nothing usable is left, the current list is filtered
 * instead. Every replacement goes through SetGameSceneIDs, which refits the saved index at once.
 * That fitting waits until both this object and the loaded record exist, whichever comes first.
 */
#include "game/core/GameConfig.h"

#include <string>

#include "engine/data/Json.h"
#include "game/core/DataManager.h"
#include "game/core/LevelListParser.h"
#include "game/core/ServiceHooks.h"

namespace {

std::string ListText(const std::vector<int>& ids) {
    std::string s = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + std::to_string(ids[i]);
    return s + "]";
}

}  // namespace

void GameConfig::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
    // Covers the case where the record was loaded before this object woke; otherwise InitData does
    // the fitting.
    if (DataManager::loadDone && DataManager::I()) FitSavedLevel();
}

void GameConfig::SetGameSceneIDs(std::vector<int> ids) {
    _gameSceneIDs = std::move(ids);
    FitSavedLevel();
}

std::vector<int> GameConfig::DefaultLevelList() {
    std::vector<int> ids;
    for (int i = 2; i <= 16; ++i) ids.push_back(i);
    return ids;
}

bool GameConfig::IsLevelScene(int sceneIndex) { return sceneIndex >= 2 && engine::SceneTable::Has(sceneIndex); }

std::vector<int> GameConfig::Filter(const std::vector<int>& ids, std::string_view source) {
    std::vector<int> kept;
    std::vector<int> dropped;
    // The conditional picks the vector to append to, so both keep the order of the input.
    for (int id : ids) (IsLevelScene(id) ? kept : dropped).push_back(id);
    if (!dropped.empty())
        engine::Log::Warning("GameConfig: dropped ", ListText(dropped), " from the ", source,
                             " level list: no level scene with that index in this build");
    return kept;
}

void GameConfig::LoadLevelFromRemote() {
    const auto text = ServiceHooks::Remote().GetString(kRemoteKey);
    std::string why;
    std::optional<std::vector<int>> remote;
    if (!text)
        why = "no remote value";
    else
        remote = LevelListParser::Parse(*text, why);
    if (remote) {
        auto kept = Filter(*remote, "remote");
        if (!kept.empty()) {
            SetGameSceneIDs(std::move(kept));
            return;
        }
        why = "no entry names a level scene";
    }
    engine::Log::Error("GameConfig: cannot use the remote \"", kRemoteKey, "\"", text ? " '" + engine::Quote(*text) + "'" : "",
                       " (", why, "); keeping ", ListText(_gameSceneIDs));
    // The current list may also name scenes the build lacks, so it is filtered too and can end up
    // empty.
    SetGameSceneIDs(Filter(_gameSceneIDs, "current"));
    if (_gameSceneIDs.empty()) engine::Log::Error("GameConfig: the level list is empty: no level scene is built");
}

void GameConfig::FitSavedLevel() {
    DataManager* data = DataManager::I();
    // The empty check also protects the modulo below from dividing by zero.
    if (!data || !DataManager::loadDone || _gameSceneIDs.empty()) return;
    const int count = static_cast<int>(_gameSceneIDs.size());
    // A reference into the record, so the assignment below changes what SaveData writes.
    int& level = data->GameData().Level;
    if (level >= 0 && level < count) return;
    // The added count handles C++'s negative remainders. With 15 levels, 17 becomes 2, and -1
    // becomes (-1 + 15) % 15 = 14.
    const int fitted = ((level % count) + count) % count;
    engine::Log::Warning("GameConfig: saved level index ", level, " lies outside the level list of ", count,
                         " levels; now ", fitted);
    level = fitted;
    data->SaveData();
}
