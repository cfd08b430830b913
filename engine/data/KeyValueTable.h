#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Database;
class Statement;

// One key-value table of the database: a key, the declared type of its value, and the value.
// Reads check the declared type; a write replaces both. Values are never logged, only keys.
class KeyValueTable {
public:
    // `table` is a fixed table name of the schema; `label` starts the log lines ("Prefs").
    KeyValueTable(Database& db, std::string_view table, std::string label);

    // The value when `key` holds one of `type`; nullopt when absent, and (logged) when it holds
    // another type or a value that does not fit its type.
    std::optional<std::int64_t> GetInteger(std::string_view key, std::string_view type);
    std::optional<double> GetReal(std::string_view key, std::string_view type);
    std::optional<std::string> GetText(std::string_view key, std::string_view type);

    // Each write outside a transaction commits at once. False (logged) when it failed.
    bool SetInteger(std::string_view key, std::string_view type, std::int64_t value);
    bool SetReal(std::string_view key, std::string_view type, double value);
    bool SetText(std::string_view key, std::string_view type, std::string_view value);

    bool Has(std::string_view key);
    bool Delete(std::string_view key);
    bool DeleteAll();

    const std::string& label() const { return label_; }

private:
    // Looks up `key`; when it holds `type`, returns read(statement on the row).
    template <class T, class Read>
    std::optional<T> Get(std::string_view key, std::string_view type, Read read);
    // Runs a change; `bind` binds its parameters. `what` describes it for the log.
    template <class Bind>
    bool Change(const std::string& sql, std::string_view what, Bind bind);

    Database& db_;
    std::string label_;
    std::string selectSql_;
    std::string upsertSql_;
    std::string hasSql_;
    std::string deleteSql_;
    std::string deleteAllSql_;
};

}  // namespace engine
