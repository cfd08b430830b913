#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared SQLite statement. Values go in only through Bind, never into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    const std::string& sql() const { return sql_; }
    // The prepare error, when !ok().
    const std::string& error() const { return error_; }

    // Parameters count from 1.
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    void BindNull(int index);

    // Returns the SQLite result code: SQLITE_ROW, SQLITE_DONE or an error.
    int Step();
    // Ends the current run and clears bindings, so the statement holds no lock between uses.
    void Reset();

    // Column types are the SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL codes.
    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    // Valid until the next Step or Reset.
    std::string_view ColumnText(int column) const;
    std::string_view ColumnBlob(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::string error_;
};

// Resets a statement when leaving a scope.
class StatementUse {
public:
    explicit StatementUse(Statement& s) : s_(s) {}
    ~StatementUse() { s_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    Statement* operator->() { return &s_; }
    Statement& operator*() { return s_; }

private:
    Statement& s_;
};

}  // namespace engine
