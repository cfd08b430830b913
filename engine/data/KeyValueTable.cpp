#include "engine/data/KeyValueTable.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Statement.h"

namespace engine {

KeyValueTable::KeyValueTable(Database& db, std::string_view table, std::string label)
    : db_(db), label_(std::move(label)) {
    const std::string t(table);
    selectSql_ = "SELECT type, value FROM " + t + " WHERE key = ?1";
    upsertSql_ = "INSERT INTO " + t +
                 "(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    hasSql_ = "SELECT 1 FROM " + t + " WHERE key = ?1";
    deleteSql_ = "DELETE FROM " + t + " WHERE key = ?1";
    deleteAllSql_ = "DELETE FROM " + t;
}

template <class T, class Read>
std::optional<T> KeyValueTable::Get(std::string_view key, std::string_view type, Read read) {
    Statement* s = db_.Prepare(selectSql_);
    if (!s) return std::nullopt;
    StatementUse use(*s);
    s->Bind(1, key);
    const int rc = s->Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Log::Error(label_, ": could not read key \"", key, "\": ", db_.errorMessage());
        return std::nullopt;
    }
    const std::string_view stored = s->ColumnText(0);
    if (stored != type) {
        Log::Warning(label_, ": key \"", key, "\" holds a ", stored, " value, not a ", type,
                     "; using the default");
        return std::nullopt;
    }
    std::optional<T> value = read(*s);
    if (!value)
        Log::Warning(label_, ": key \"", key, "\" holds a value that is not a valid ", type,
                     "; using the default");
    return value;
}

std::optional<std::int64_t> KeyValueTable::GetInteger(std::string_view key, std::string_view type) {
    return Get<std::int64_t>(key, type, [](Statement& s) -> std::optional<std::int64_t> {
        if (s.ColumnType(1) != SQLITE_INTEGER) return std::nullopt;
        return s.ColumnInt64(1);
    });
}

std::optional<double> KeyValueTable::GetReal(std::string_view key, std::string_view type) {
    return Get<double>(key, type, [](Statement& s) -> std::optional<double> {
        switch (s.ColumnType(1)) {
            case SQLITE_FLOAT:
                return s.ColumnDouble(1);
            // SQLite stores a NaN as NULL.
            case SQLITE_NULL:
                return std::numeric_limits<double>::quiet_NaN();
            default:
                return std::nullopt;
        }
    });
}

std::optional<std::string> KeyValueTable::GetText(std::string_view key, std::string_view type) {
    return Get<std::string>(key, type, [](Statement& s) -> std::optional<std::string> {
        if (s.ColumnType(1) != SQLITE_TEXT) return std::nullopt;
        return std::string(s.ColumnText(1));
    });
}

template <class Bind>
bool KeyValueTable::Change(const std::string& sql, std::string_view what, Bind bind) {
    if (!db_.writable()) {
        Log::Error(label_, ": not ", what, ": its transaction has already failed");
        return false;
    }
    Statement* s = db_.Prepare(sql);
    if (!s) return false;
    StatementUse use(*s);
    bind(*s);
    if (s->Step() != SQLITE_DONE) {
        Log::Error(label_, ": failed ", what, ": ", db_.errorMessage());
        db_.FailTransaction();
        return false;
    }
    return true;
}

namespace {
std::string Saving(std::string_view key) {
    return "saving key \"" + std::string(key) + "\"";
}
}  // namespace

bool KeyValueTable::SetInteger(std::string_view key, std::string_view type, std::int64_t value) {
    return Change(upsertSql_, Saving(key), [&](Statement& s) {
        s.Bind(1, key);
        s.Bind(2, type);
        s.Bind(3, value);
    });
}

bool KeyValueTable::SetReal(std::string_view key, std::string_view type, double value) {
    return Change(upsertSql_, Saving(key), [&](Statement& s) {
        s.Bind(1, key);
        s.Bind(2, type);
        if (std::isnan(value))
            s.BindNull(3);
        else
            s.Bind(3, value);
    });
}

bool KeyValueTable::SetText(std::string_view key, std::string_view type, std::string_view value) {
    return Change(upsertSql_, Saving(key), [&](Statement& s) {
        s.Bind(1, key);
        s.Bind(2, type);
        s.Bind(3, value);
    });
}

bool KeyValueTable::Has(std::string_view key) {
    Statement* s = db_.Prepare(hasSql_);
    if (!s) return false;
    StatementUse use(*s);
    s->Bind(1, key);
    const int rc = s->Step();
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Log::Error(label_, ": could not look up key \"", key, "\": ", db_.errorMessage());
    return false;
}

bool KeyValueTable::Delete(std::string_view key) {
    return Change(deleteSql_, "deleting key \"" + std::string(key) + "\"",
                  [&](Statement& s) { s.Bind(1, key); });
}

bool KeyValueTable::DeleteAll() {
    return Change(deleteAllSql_, "deleting every key", [](Statement&) {});
}

}  // namespace engine
