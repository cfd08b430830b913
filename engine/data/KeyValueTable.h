#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/PendingWrites.h"

namespace engine {

class Database;
class Statement;

// One key-value table of the database: a key, the declared type of its value, and the value.
// Reads check the declared type; a write replaces both. Values are never logged, only keys.
// A write that finds the file held by another process waits in the database's pending writes,
// and reads see it there.
class KeyValueTable {
public:
    // `table` is a fixed table name of the schema; `label` starts the log lines ("Prefs").
    KeyValueTable(Database& db, std::string_view table, std::string label);

    // The value when `key` holds one of `type`; nullopt when absent, and (logged) when it holds
    // another type or a value that does not fit its type.
    std::optional<std::int64_t> GetInteger(std::string_view key, std::string_view type);
    std::optional<double> GetReal(std::string_view key, std::string_view type);
    std::optional<std::string> GetText(std::string_view key, std::string_view type);

    // A row as it is stored, whatever its type. Failed when the database could not be read, which
    // is not the same as absent.
    struct Row {
        enum class Status { Absent, Present, Failed };
        Status status = Status::Absent;
        std::string type;
        StoredValue value;
        std::string error;
        // The value as text: text and blobs as they are, numbers in decimal, NULL as "".
        std::string Text() const;
    };
    Row Read(std::string_view key);

    // Each write outside a transaction commits at once (or waits, pending, while the file is
    // busy). False (logged) when it failed.
    bool SetInteger(std::string_view key, std::string_view type, std::int64_t value);
    bool SetReal(std::string_view key, std::string_view type, double value);
    bool SetText(std::string_view key, std::string_view type, std::string_view value);

    bool Has(std::string_view key);
    bool Delete(std::string_view key);
    bool DeleteAll();

    const std::string& label() const { return label_; }
    const std::string& table() const { return table_; }

    // Runs one change on the file; returns SQLite's result code (SQLITE_DONE when it went through).
    int Apply(const WriteOp& op);

private:
    // Looks up `key`; when it holds `type`, returns read(row value).
    template <class T, class ReadValue>
    std::optional<T> Get(std::string_view key, std::string_view type, ReadValue read);
    bool Write(WriteOp op, const std::string& what);

    Database& db_;
    std::string table_;
    std::string label_;
    std::string selectSql_;
    std::string upsertSql_;
    std::string deleteSql_;
    std::string deleteAllSql_;
};

}  // namespace engine
