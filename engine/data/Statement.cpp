/*
 * Wraps one prepared SQLite statement from compilation to finalization. A use runs Bind, Step,
 * column reads, then Reset, which readies the statement for the next use.
 */
#include "engine/data/Statement.h"

#include <sqlite3.h>

namespace engine {

Statement::Statement(sqlite3* db, std::string_view sql) : sql_(sql) {
    // The persistent flag tells SQLite that the statement will be kept and reused.
    if (sqlite3_prepare_v3(db, sql_.data(), static_cast<int>(sql_.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                           nullptr) != SQLITE_OK) {
        // Copied at once, because SQLite owns the message and later calls on the connection may
        // overwrite it.
        error_ = sqlite3_errmsg(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
}

void Statement::Bind(int index, std::string_view text) {
    // An empty view may have a null data pointer, which SQLite would store as NULL.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive this
    // call.
    sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
}

int Statement::Step() {
    return sqlite3_step(stmt_);
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings; without this, a parameter left unbound next time would
    // reuse its old value.
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

std::int64_t Statement::ColumnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view Statement::ColumnText(int column) const {
    // Fetch the text before its size, since the call may convert the column: integer 42 becomes
    // "42", 2 bytes.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

std::string_view Statement::ColumnBlob(int column) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    // SQLite returns null for a zero-length blob as well as for NULL, so both give an empty view;
    // ColumnType tells them apart.
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace engine
