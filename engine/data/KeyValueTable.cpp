/*
 * Reads and writes typed values by key in one SQLite table, whose rows hold a type name beside the
 * value. Read asks the pending writes before the file, and Get then checks the type name and the
 * kind of value stored. Setters and deletes pack their change into a WriteOp for Database::Write,
 * which runs it or keeps it pending; Apply turns such an op into SQL.
 */
#include "engine/data/KeyValueTable.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Json.h"
#include "engine/data/Statement.h"

namespace engine {

// SQL cannot take a table name as a bound parameter, so it is written into the text once here,
// while keys and values are bound. The fixed text also lets Database reuse its cached statements.
KeyValueTable::KeyValueTable(Database& db, std::string_view table, std::string label)
    : db_(db), table_(table), label_(std::move(label)) {
    selectSql_ = "SELECT type, value FROM " + table_ + " WHERE key = ?1";
    // `excluded` is the row that was to be inserted, so saving an existing key replaces both its
    // type and its value.
    upsertSql_ = "INSERT INTO " + table_ +
                 "(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    deleteSql_ = "DELETE FROM " + table_ + " WHERE key = ?1";
    deleteAllSql_ = "DELETE FROM " + table_;
}

std::string KeyValueTable::Row::Text() const {
    struct V {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return Log::Concat(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(V{}, value.data);
}

KeyValueTable::Row KeyValueTable::Read(std::string_view key) {
    Row row;
    const WriteOp* waiting = nullptr;
    // A pending write is newer than the file, so its answer wins; the file is queried only when
    // the pending writes say nothing about the key. `waiting` is used only for Present.
    switch (db_.pending().Find(table_, key, waiting)) {
        case PendingWrites::Lookup::Absent:
            return row;
        case PendingWrites::Lookup::Present:
            row.status = Row::Status::Present;
            row.type = waiting->type;
            row.value = waiting->value;
            return row;
        case PendingWrites::Lookup::Unknown:
            break;
    }
    Statement* s = db_.Prepare(selectSql_);
    if (!s) {
        row.status = Row::Status::Failed;
        row.error = "the query does not prepare";
        return row;
    }
    StatementUse use(*s);
    s->Bind(1, key);
    const int rc = s->Step();
    // No row means no such key; the Row is returned as it was created, which stands for Absent.
    if (rc == SQLITE_DONE) return row;
    if (rc != SQLITE_ROW) {
        row.status = Row::Status::Failed;
        row.error = db_.errorMessage();
        return row;
    }
    row.status = Row::Status::Present;
    // Copied into a string of its own, because SQLite's column memory does not outlive the next
    // step or reset of the statement.
    row.type = std::string(s->ColumnText(0));
    switch (s->ColumnType(1)) {
        case SQLITE_INTEGER:
            row.value.data = s->ColumnInt64(1);
            break;
        case SQLITE_FLOAT:
            row.value.data = s->ColumnDouble(1);
            break;
        case SQLITE_TEXT:
            row.value.data = std::string(s->ColumnText(1));
            break;
        case SQLITE_BLOB:
            row.value.data = std::string(s->ColumnBlob(1));
            // Blob bytes share the string alternative with text, so this flag is what lets Get
            // refuse them.
            row.value.blob = true;
            break;
        default:
            break;
    }
    return row;
}

// An absent key gives nullopt quietly, a failed read logs an error, and a wrong type or kind logs
// a warning. The caller gets nullopt in each case and cannot tell them apart.
template <class T, class ReadValue>
std::optional<T> KeyValueTable::Get(std::string_view key, std::string_view type, ReadValue read) {
    const Row row = Read(key);
    if (row.status == Row::Status::Absent) return std::nullopt;
    if (row.status == Row::Status::Failed) {
        Log::Error(label_, ": could not read key \"", key, "\": ", row.error);
        return std::nullopt;
    }
    if (row.type != type) {
        Log::Warning(label_, ": key \"", key, "\" holds a ", Quote(row.type, 40), " value, not a ", type,
                     "; using the default");
        return std::nullopt;
    }
    // The type name alone is not enough: a row may carry the right name beside a value of another
    // kind, so `read` checks the variant as well.
    std::optional<T> value = row.value.blob ? std::nullopt : read(row.value.data);
    if (!value)
        Log::Warning(label_, ": key \"", key, "\" holds a value that is not a valid ", type,
                     "; using the default");
    return value;
}

// Nothing is converted: a value held as the real 3.0 or the text "3" is not accepted as an
// integer.
std::optional<std::int64_t> KeyValueTable::GetInteger(std::string_view key, std::string_view type) {
    return Get<std::int64_t>(key, type, [](const auto& v) -> std::optional<std::int64_t> {
        if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
        return std::nullopt;
    });
}

std::optional<double> KeyValueTable::GetReal(std::string_view key, std::string_view type) {
    return Get<double>(key, type, [](const auto& v) -> std::optional<double> {
        if (const auto* d = std::get_if<double>(&v)) return *d;
        // SQLite stores a NaN as NULL.
        if (std::holds_alternative<std::monostate>(v)) return std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    });
}

std::optional<std::string> KeyValueTable::GetText(std::string_view key, std::string_view type) {
    return Get<std::string>(key, type, [](const auto& v) -> std::optional<std::string> {
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        return std::nullopt;
    });
}

// Gives back the code of SQLite's step without logging, so the caller can tell a busy file from a
// real failure. A statement that does not prepare counts as SQLITE_ERROR.
int KeyValueTable::Apply(const WriteOp& op) {
    const std::string& sql = op.kind == WriteOp::Kind::Set     ? upsertSql_
                             : op.kind == WriteOp::Kind::Erase ? deleteSql_
                                                               : deleteAllSql_;
    Statement* s = db_.Prepare(sql);
    if (!s) return SQLITE_ERROR;
    StatementUse use(*s);
    // The SQL that clears the table has no parameters, so there is nothing to bind.
    if (op.kind != WriteOp::Kind::ClearTable) s->Bind(1, op.key);
    if (op.kind == WriteOp::Kind::Set) {
        s->Bind(2, op.type);
        // Each alternative of the variant is bound as its own kind. A NaN goes in as NULL, which
        // GetReal turns back into a NaN.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    s->BindNull(3);
                else if constexpr (std::is_same_v<V, double>)
                    std::isnan(v) ? s->BindNull(3) : s->Bind(3, v);
                else
                    s->Bind(3, v);
            },
            op.value.data);
    }
    return s->Step();
}

// True does not mean that the change is in the file yet; it may be pending. `what` is the phrase
// that describes the change, such as "deleting every key".
bool KeyValueTable::Write(WriteOp op, const std::string& what) {
    return db_.Write(*this, std::move(op), what);
}

namespace {
std::string Saving(std::string_view key) {
    return "saving key \"" + std::string(key) + "\"";
}
// Copies the key and type into the op, which may stay pending long after the caller's views have
// gone.
WriteOp SetOp(const std::string& table, std::string_view key, std::string_view type, StoredValue value) {
    return {WriteOp::Kind::Set, table, std::string(key), std::string(type), std::move(value)};
}
}  // namespace

bool KeyValueTable::SetInteger(std::string_view key, std::string_view type, std::int64_t value) {
    return Write(SetOp(table_, key, type, {value}), Saving(key));
}

bool KeyValueTable::SetReal(std::string_view key, std::string_view type, double value) {
    return Write(SetOp(table_, key, type, {value}), Saving(key));
}

bool KeyValueTable::SetText(std::string_view key, std::string_view type, std::string_view value) {
    return Write(SetOp(table_, key, type, {std::string(value)}), Saving(key));
}

// Looks at presence only, so a key of any type counts. A failed read is logged and gives false,
// the same as an absent key.
bool KeyValueTable::Has(std::string_view key) {
    const Row row = Read(key);
    if (row.status == Row::Status::Failed)
        Log::Error(label_, ": could not look up key \"", key, "\": ", row.error);
    return row.status == Row::Status::Present;
}

// Deleting a key that does not exist is no error in SQLite; the statement just matches no row.
bool KeyValueTable::Delete(std::string_view key) {
    return Write({WriteOp::Kind::Erase, table_, std::string(key), {}, {}}, "deleting key \"" + std::string(key) + "\"");
}

bool KeyValueTable::DeleteAll() {
    return Write({WriteOp::Kind::ClearTable, table_, {}, {}, {}}, "deleting every key");
}

}  // namespace engine
