#include "game/core/DataManager.h"

#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "game/core/GameConfig.h"

void DataManager::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
    InitData();
}

void DataManager::OnDestroy() { Singleton::OnDestroy(); }

void DataManager::InitData() {
    loadDone = false;
    const std::string text = engine::Prefs::GetString(KEY_DATA);
    std::string error;
    const auto parsed = engine::ParseJson(text, &error);
    if (!parsed) {
        if (!error.empty()) {
            engine::Log::Error("DataManager: the saved record cannot be read (", error, "); kept it under \"",
                               KEY_DATA_CORRUPT, "\" and started from the defaults");
            engine::Prefs::SetString(KEY_DATA_CORRUPT, text);
        }
        _gameData = ::GameData{};
        SaveData();
    } else {
        std::vector<std::string> problems;
        _gameData = ::GameData::FromJson(*parsed, problems);
        if (!problems.empty()) {
            for (const auto& p : problems) engine::Log::Error("DataManager: ", p);
            engine::Log::Error("DataManager: repaired the saved record; kept the old text under \"",
                               KEY_DATA_CORRUPT, "\"");
            engine::Prefs::SetString(KEY_DATA_CORRUPT, text);
            SaveData();
        }
    }
    loadDone = true;
    if (GameConfig* config = GameConfig::I()) config->FitSavedLevel();
}

void DataManager::SaveData() {
    if (!engine::Prefs::SetString(KEY_DATA, _gameData.ToJsonText()))
        engine::Log::Error("DataManager: the record could not be saved");
}
