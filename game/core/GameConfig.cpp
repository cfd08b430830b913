#include "game/core/GameConfig.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/data/Json.h"
#include "game/core/DataManager.h"
#include "game/core/ServiceHooks.h"

namespace {

// Far more levels than a round can hold; a longer list is trimmed.
constexpr std::size_t kMaxLevels = 1000;

std::string ListText(const std::vector<int>& ids) {
    std::string s = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + std::to_string(ids[i]);
    return s + "]";
}

// Null unless the text is a JSON array whose every element is a 32-bit integer.
std::optional<std::vector<int>> ParseIntArray(const std::string& text, std::string& why) {
    std::string error;
    const auto json = engine::ParseJson(text, &error);
    if (!json) {
        why = error.empty() ? "it is blank" : error;
        return std::nullopt;
    }
    if (!json->is_array()) {
        why = std::string("it is ") + json->type_name() + ", not an array";
        return std::nullopt;
    }
    std::vector<int> ids;
    if (json->size() > kMaxLevels)
        engine::Log::Warning("GameConfig: the level list has ", json->size(), " entries; kept the first ", kMaxLevels);
    ids.reserve(std::min(json->size(), kMaxLevels));
    for (const auto& e : *json) {
        if (ids.size() == kMaxLevels) break;
        const bool fits = e.is_number_unsigned()  ? e.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : e.is_number_integer() ? e.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                        e.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                                                  : false;
        if (!fits) {
            why = "the entry " + engine::Quote(engine::DumpJson(e)) + " is not an integer";
            return std::nullopt;
        }
        ids.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    return ids;
}

}  // namespace

void GameConfig::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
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
        remote = ParseIntArray(*text, why);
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
    SetGameSceneIDs(Filter(_gameSceneIDs, "current"));
    if (_gameSceneIDs.empty()) engine::Log::Error("GameConfig: the level list is empty: no level scene is built");
}

void GameConfig::FitSavedLevel() {
    DataManager* data = DataManager::I();
    if (!data || !DataManager::loadDone || _gameSceneIDs.empty()) return;
    const int count = static_cast<int>(_gameSceneIDs.size());
    int& level = data->GameData().Level;
    if (level >= 0 && level < count) return;
    const int fitted = ((level % count) + count) % count;
    engine::Log::Warning("GameConfig: saved level index ", level, " lies outside the level list of ", count,
                         " levels; now ", fitted);
    level = fitted;
    data->SaveData();
}
