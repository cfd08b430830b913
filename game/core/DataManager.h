#pragma once

#include <string>

#include "game/core/GameData.h"
#include "game/core/Singleton.h"

// Loads the saved progress once, when the persistent manager is created in the loading scene, and
// writes it back as a whole under "DataGame_" in the preferences.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* KEY_DATA = "DataGame_";
    // Where a record that could not be read as it was is kept: the newest copy here, older ones
    // under "DataGame_corrupt_1" (the next newest) to "DataGame_corrupt_4".
    static constexpr const char* KEY_DATA_CORRUPT = "DataGame_corrupt";
    static constexpr int kKeptCopies = 5;
    static std::string CorruptKey(int age);

    // False while the record loads, true after.
    static inline bool loadDone = false;

    ::GameData& GameData() { return _gameData; }
    void SetGameData(const ::GameData& data) { _gameData = data; }

    void Awake() override;
    void OnDestroy() override;

    void InitData();
    void SaveData();

private:
    // Keeps `text` as the newest copy aside, moving the older copies one place back.
    static void KeepAside(const std::string& text);

    ::GameData _gameData;
    // The stored record could not be read this run: saving would overwrite it unseen.
    bool _saveBlocked = false;
};
