#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/PendingWrites.h"
#include "engine/data/PrefsStore.h"
#include "engine/data/SaveStore.h"

struct sqlite3;

namespace engine {

class Statement;

class KeyValueTable;

// The player's SQLite database: table `prefs` (preferences) and table `saves` (typed save store).
// Main thread only. Opening never fails: a file SQLite reports as corrupt or not a database (or a
// path that is not a file) is moved aside (logged) and a fresh one is made; any other failure
// leaves the file alone and the data lives in memory for this run, unsaved (logged).
// A write never waits more than a few milliseconds for another process: while the file is busy,
// writes stay pending, reads see them, and FlushPending lands them together in one transaction.
class Database {
public:
    static constexpr std::string_view kFileName = "player.db";

    static std::unique_ptr<Database> Open(const std::filesystem::path& file);
    static std::unique_ptr<Database> OpenInMemory();

    // The process-wide database, used by Prefs and game code. OpenDefault opens kFileName in
    // `dataDir` (DefaultDataDir() when empty), creating the folder, and makes it current.
    static Database& OpenDefault(const std::filesystem::path& dataDir = {});
    // $XDG_DATA_HOME/fifteen, else ~/.local/share/fifteen.
    static std::filesystem::path DefaultDataDir();
    // Opens an in-memory database (logged) when none is current.
    static Database& Current();
    static bool HasCurrent();
    static void SetCurrent(std::unique_ptr<Database> db);
    static void CloseCurrent();

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Empty when the data lives in memory.
    const std::filesystem::path& path() const { return path_; }
    bool inMemory() const { return path_.empty(); }
    // "wal" normally; "delete" where the file system has no WAL support.
    const std::string& journalMode() const { return journalMode_; }

    PrefsStore& prefs() { return prefs_; }
    SaveStore& saves() { return saves_; }

    // A cached prepared statement for fixed SQL; values must be bound, never written into `sql`.
    // Null (logged) when the SQL does not prepare.
    Statement* Prepare(std::string_view sql);
    // Runs fixed SQL that returns nothing of interest. False (logged) on failure.
    bool Execute(std::string_view sql);
    std::string errorMessage() const;

    // Runs `body` in one transaction: committed when it returns, rolled back if it throws.
    bool Transact(const std::function<void()>& body);

    // Lands the pending writes in one transaction when the file is free; called after each frame.
    // True when nothing is left pending.
    bool FlushPending();
    // FlushPending on the current database, when there is one.
    static void FlushCurrent();
    bool hasPending() const { return !pending_.empty(); }
    PendingWrites& pending() { return pending_; }

    // Runs a change of `table` now, or keeps it pending while the file is busy. False (logged)
    // when it failed.
    bool Write(KeyValueTable& table, WriteOp op, const std::string& what);

    // Transactions nest; inner ones are savepoints. Used through `Transaction`.
    bool inTransaction() const { return depth_ > 0; }
    // False inside a transaction that can no longer commit (a begin or a write failed).
    bool writable() const { return !failed_; }
    // Marks the open transaction as failed, so it rolls back as a whole.
    void FailTransaction();

private:
    friend class Transaction;
    struct Failure;

    Database(sqlite3* handle, std::filesystem::path path, std::string journalMode);
    static std::unique_ptr<Database> TryOpen(const std::filesystem::path& file, Failure& failure);
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

    // Runs fixed SQL to the end; SQLite's result code, nothing logged.
    int Run(std::string_view sql);
    KeyValueTable* TableNamed(std::string_view table);
    // Writes go to the staged and pending lists instead of the file.
    bool deferring() const { return depth_ > 0 ? deferred_ : !pending_.empty(); }
    void NoteBusy();

    // Returns false when the begin failed; the transaction is then failed.
    bool Begin();
    // Commits (or rolls back) the innermost transaction. False when nothing was committed.
    bool End(bool commit);

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    sqlite3* handle_ = nullptr;
    std::filesystem::path path_;
    std::string journalMode_;
    std::unordered_map<std::string, std::unique_ptr<Statement>, StringHash, std::equal_to<>> statements_;
    int depth_ = 0;
    bool began_ = false;  // the outermost BEGIN went through
    bool failed_ = false;
    // The outermost transaction found the file busy: its writes are staged, then kept pending.
    bool deferred_ = false;
    // The outermost transaction carries the pending writes.
    bool carriesPending_ = false;
    bool busyReported_ = false;
    std::vector<std::size_t> marks_;  // staged-write counts at each savepoint
    PendingWrites pending_;
    PrefsStore prefs_;
    SaveStore saves_;
};

}  // namespace engine
