#pragma once

#include "game/core/GameData.h"
#include "game/core/Singleton.h"

// Loads the saved progress once, when the persistent manager is created in the loading scene, and
// writes it back as a whole under "DataGame_" in the preferences.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* KEY_DATA = "DataGame_";
    // Where a record that could not be read is kept.
    static constexpr const char* KEY_DATA_CORRUPT = "DataGame_corrupt";

    // False while the record loads, true after.
    static inline bool loadDone = false;

    ::GameData& GameData() { return _gameData; }
    void SetGameData(const ::GameData& data) { _gameData = data; }

    void Awake() override;
    void OnDestroy() override;

    void InitData();
    void SaveData();

private:
    ::GameData _gameData;
};
