/*
 * Loads the saved record into memory and writes it back as one JSON text. InitData tells three
 * cases apart: an absent row is created from defaults, an unreadable row blocks saving for the
 * run, and a present row is parsed, repaired if needed and saved again. Before a damaged text is
 * replaced, KeepAside stores it under the corrupt keys. Only then is loadDone set and the level
 * index fitted to the level list.
 */
#include "game/core/DataManager.h"

#include "engine/data/Database.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "engine/data/Transaction.h"
#include "game/core/GameConfig.h"

namespace {

constexpr int kReadTries = 3;

// Names the stored type for the log; the cases follow the order of the variant's alternatives,
// where index 3 is text.
const char* StorageName(const engine::StoredValue& v) {
    if (v.blob) return "a blob";
    switch (v.data.index()) {
        case 0: return "NULL";
        case 1: return "an integer";
        case 2: return "a real";
        default: return "text";
    }
}

}  // namespace

std::string DataManager::CorruptKey(int age) {
    return age == 0 ? std::string(KEY_DATA_CORRUPT) : std::string(KEY_DATA_CORRUPT) + "_" + std::to_string(age);
}

void DataManager::Awake() {
    Singleton::Awake();
    // An instance already marked for destruction must not load: InitData would reset the static
    // loadDone and could write to the database.
    if (pendingDestroyed()) return;
    InitData();
}

void DataManager::OnDestroy() { Singleton::OnDestroy(); }

void DataManager::KeepAside(const std::string& text) {
    auto& prefs = engine::Database::Current().prefs();
    engine::Transaction keeping;
    // Goes from the oldest place down, so each copy is moved before its own place is overwritten:
    // 3 to 4, 2 to 3, 1 to 2, 0 to 1. The former copy 4 is lost.
    for (int age = kKeptCopies - 1; age > 0; --age) {
        const auto older = prefs.ReadRaw(CorruptKey(age - 1));
        if (older.status == engine::KeyValueTable::Row::Status::Present) prefs.SetString(CorruptKey(age), older.Text());
    }
    prefs.SetString(KEY_DATA_CORRUPT, text);
    keeping.Commit();
}

void DataManager::InitData() {
    using Status = engine::KeyValueTable::Row::Status;
    loadDone = false;
    _saveBlocked = false;
    auto& prefs = engine::Database::Current().prefs();
    auto row = prefs.ReadRaw(KEY_DATA);
    // Three reads at most, and only a failed one is repeated; an absent row is a valid answer.
    for (int i = 1; i < kReadTries && row.status == Status::Failed; ++i) row = prefs.ReadRaw(KEY_DATA);

    _gameData = ::GameData{};
    if (row.status == Status::Absent) {
        SaveData();
    } else if (row.status == Status::Failed) {
        // Not the same as absent: the record may be there and fine, so it must not be overwritten.
        engine::Log::Error("DataManager: the saved record cannot be read from the database (", row.error,
                           "); playing from the defaults, and this run does not save over it");
        _saveBlocked = true;
    } else {
        const std::string text = row.Text();
        std::vector<std::string> problems;
        // A wrong storage type counts as a problem even if the text parses, so the record is saved
        // again in the proper form.
        if (row.type != "string" || row.value.blob || row.value.data.index() != 3)
            problems.push_back(std::string("DataGame_: held as ") + StorageName(row.value) + " of type \"" +
                               engine::Quote(row.type, 40) + "\"; read as the text it holds");
        std::string error;
        std::vector<std::string> dropped;
        const auto parsed = engine::ParseJsonRecord(text, &error, dropped);
        // Groups the copy aside with the save of the repaired record, so the old text and its
        // replacement are committed together.
        engine::Transaction saving;
        if (!parsed) {
            // An empty error means there was no text to parse, so there is nothing worth keeping
            // aside.
            if (error.empty()) {
                engine::Log::Warning("DataManager: the saved record is empty; starting from the defaults");
            } else {
                engine::Log::Error("DataManager: the saved record cannot be read (", error, "); kept it under \"",
                                   KEY_DATA_CORRUPT, "\" and started from the defaults");
                KeepAside(text);
            }
        } else {
            for (const auto& name : dropped)
                engine::Log::Warning("DataManager: dropped the member ", name, " of the saved record");
            _gameData = ::GameData::FromJson(*parsed, problems);
            for (const auto& p : problems) engine::Log::Error("DataManager: ", p);
            if (!problems.empty() || !dropped.empty()) {
                engine::Log::Error("DataManager: repaired the saved record; kept the old text under \"",
                                   KEY_DATA_CORRUPT, "\"");
                KeepAside(text);
            }
        }
        if (!parsed || !problems.empty() || !dropped.empty()) SaveData();
        saving.Commit();
    }
    loadDone = true;
    // Must follow loadDone, since FitSavedLevel does nothing before it. If GameConfig does not
    // exist yet, its own Awake makes this call later.
    if (GameConfig* config = GameConfig::I()) config->FitSavedLevel();
}

void DataManager::SaveData() {
    if (_saveBlocked) {
        engine::Log::Error("DataManager: the record is not saved: the stored one could not be read this run");
        return;
    }
    if (!engine::Prefs::SetString(KEY_DATA, _gameData.ToJsonText()))
        engine::Log::Error("DataManager: the record could not be saved");
}
