#pragma once

#include <string>
#include <string_view>

#include "engine/data/KeyValueTable.h"

namespace engine {

class Database;

// Key-value preferences on table `prefs`: int, float and string values. A key absent, or holding
// another type (logged), reads as the default. Every write commits at once.
class PrefsStore {
public:
    explicit PrefsStore(Database& db);

    int GetInt(std::string_view key, int def = 0);
    bool SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float def = 0.0f);
    bool SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view def = {});
    bool SetString(std::string_view key, std::string_view value);

    // The row under `key` as it is stored, whatever its type (absent, present, or unreadable).
    KeyValueTable::Row ReadRaw(std::string_view key) { return table_.Read(key); }

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes are already durable when they return; kept for callers that ask to flush.
    void Save() {}

    KeyValueTable& table() { return table_; }

private:
    KeyValueTable table_;
};

}  // namespace engine
