/*
 * Keeps key-value tables in a SQLite file and falls back to memory when the file cannot be used,
 * so callers get a database object either way. Write applies a change at once, or stages it in
 * pending_ while another process holds the file. Begin and End nest by depth_: the outermost pair
 * runs BEGIN IMMEDIATE and COMMIT, inner pairs run savepoints. Waiting writes are replayed by the
 * next outermost Begin that gets the lock, and leave pending_ after its COMMIT succeeds.
 * FlushPending opens a transaction just for that replay, and the destructor repeats it for a
 * limited time.
 */
#include "engine/data/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Statement.h"
#include "engine/data/Transaction.h"

namespace engine {

struct Database::Failure {
    // The file is unusable as it is and should be moved aside; otherwise the fault is passing
    // (busy, disk full, out of memory) and the file is left alone.
    bool setAside = false;
    // Follows the file's name in the log lines, so it starts with a verb, as in "cannot be opened
    // (...)".
    std::string what;
};

namespace {

// TryOpen creates and checks these. A further table also needs a case in TableNamed, or Begin
// fails when it replays a waiting write to it.
constexpr const char* kTables[] = {"prefs", "saves"};
// A frame never waits longer than this for another process holding the file.
constexpr int kBusyTimeoutMs = 2;
// Opening runs before the first frame and may wait longer.
constexpr int kOpenBusyTimeoutMs = 1000;
// At quit, pending writes are retried for this long.
constexpr auto kQuitRetry = std::chrono::seconds(2);

// Only a file SQLite reports as damaged is set aside; no descriptors, read-only or locked pass.
bool IsUnusable(int rc) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Runs fixed SQL; the first column of the first row goes to `first` when given.
int RunRaw(sqlite3* h, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool gotFirst = false;
    // Steps on after the first row is taken, so that an error in a later row still reaches the
    // caller.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (first && !gotFirst) {
            // The text belongs to the statement and dies at the next step, so it is copied; a NULL
            // column becomes an empty string.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            *first = t ? t : "";
            gotFirst = true;
        }
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string CreateSql(const std::string& table) {
    // IF NOT EXISTS accepts an existing table of whatever shape, which is why TryOpen calls
    // SchemaFits afterwards. The value column has no declared type, so SQLite keeps numbers, text
    // and blobs as they were bound.
    return "CREATE TABLE IF NOT EXISTS " + table + "(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
}

// True when `table` has the columns key (the primary key), type and value.
bool SchemaFits(sqlite3* h, const char* table) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT name, pk FROM pragma_table_info(?1)", -1, &s, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(s, 1, table, -1, SQLITE_STATIC);
    std::set<std::string> columns;
    bool keyIsPrimary = false;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!name) continue;
        columns.insert(name);
        // pk is 0 for a column outside the primary key, otherwise its place in the key counted
        // from 1.
        if (std::string_view(name) == "key" && sqlite3_column_int(s, 1) == 1) keyIsPrimary = true;
    }
    sqlite3_finalize(s);
    // Extra columns are accepted; a missing one is not.
    return keyIsPrimary && columns.count("type") && columns.count("value");
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::unique_ptr<Database>& CurrentSlot() {
    static std::unique_ptr<Database> current;
    return current;
}

}  // namespace

// Takes over the handle and closes it at the end. A null handle is allowed: Prepare then returns
// null, and Run and Execute report failure.
Database::Database(sqlite3* handle, std::filesystem::path path, std::string journalMode)
    : handle_(handle),
      path_(std::move(path)),
      journalMode_(std::move(journalMode)),
      prefs_(*this),
      saves_(*this) {}

Database::~Database() {
    if (!pending_.empty()) {
        const auto until = std::chrono::steady_clock::now() + kQuitRetry;
        // Tries at least once. A round costs up to 2 ms of busy timeout plus 10 ms asleep, so a
        // held file gets roughly 160 tries in the two seconds.
        while (!FlushPending() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!pending_.empty()) {
            const auto all = pending_.PendingNames();
            std::string names;
            // Caps the log line: with 25 writes waiting, 20 are named and the text ends in "and 5
            // more".
            for (std::size_t i = 0; i < all.size() && i < 20; ++i) names += (i ? ", " : "") + Quote(all[i], 60);
            if (all.size() > 20) names += " and " + std::to_string(all.size() - 20) + " more";
            Log::Error("Database ", path_.string(), ": still busy after ", kQuitRetry.count(),
                       " s at quit; these writes are lost: ", names);
        }
    }
    // Statements go while the handle they were prepared on is still open. sqlite3_close_v2 accepts
    // a null handle.
    statements_.clear();
    sqlite3_close_v2(handle_);
}

// An empty path asks for an in-memory database. On null, `failure` tells Open whether to move the
// file aside, and the handle has been closed.
std::unique_ptr<Database> Database::TryOpen(const std::filesystem::path& file, Failure& failure) {
    sqlite3* h = nullptr;
    const bool memory = file.empty();
    const std::string name = memory ? ":memory:" : file.string();
    auto fail = [&](int rc, const std::string& what) -> std::unique_ptr<Database> {
        failure.setAside = IsUnusable(rc);
        // SQLite can hand back a handle even when opening fails, so the message is read from it
        // before it is closed; without one, the text comes from the code alone.
        failure.what = what + " (" + (h ? sqlite3_errmsg(h) : sqlite3_errstr(rc)) + ")";
        sqlite3_close_v2(h);
        return nullptr;
    };

    std::error_code ec;
    // A folder or device under this name can be renamed out of the way like a damaged file.
    if (!memory && std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
        failure.setAside = true;
        failure.what = "is not a file";
        return nullptr;
    }
    int rc = sqlite3_open_v2(name.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot be opened");
    sqlite3_busy_timeout(h, kOpenBusyTimeoutMs);

    std::string check;
    rc = RunRaw(h, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(rc, "cannot be read");
    // Damage found by the check arrives as a row of text with a successful code, so fail(), which
    // judges by code, would not set the file aside.
    if (check != "ok") {
        failure.setAside = true;
        failure.what = "failed its integrity check (" + check + ")";
        sqlite3_close_v2(h);
        return nullptr;
    }

    // WAL with synchronous=NORMAL: a killed process loses nothing that was committed and each
    // commit costs no fsync. Without WAL, a rollback journal with full syncs.
    std::string mode;
    rc = RunRaw(h, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(rc, "cannot be journaled");
    rc = RunRaw(h, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(rc, "cannot be configured");
    if (!memory && mode != "wal")
        Log::Warning("Database ", name, ": no WAL support here, using a rollback journal (", mode, ")");

    for (const char* table : kTables) {
        rc = RunRaw(h, CreateSql(table).c_str());
        if (rc != SQLITE_OK) return fail(rc, std::string("cannot hold table ") + table);
        if (!SchemaFits(h, table)) {
            failure.setAside = true;
            failure.what = std::string("has a table ") + table + " of another shape";
            sqlite3_close_v2(h);
            return nullptr;
        }
    }
    // The long wait covered the checks and table creation above; from here on a call may hold up a
    // frame.
    sqlite3_busy_timeout(h, kBusyTimeoutMs);
    return std::unique_ptr<Database>(new Database(h, memory ? std::filesystem::path() : file, mode));
}

std::filesystem::path Database::MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    // A rename can replace an existing file, so a free name is sought first: base, then base-2,
    // base-3 and so on.
    for (int n = 2; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    // The empty path is the failure signal that Open tests for.
    if (ec) {
        error = ec.message();
        return {};
    }
    // The journal files belong to the old file; a fresh database must not pick them up.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        // SQLite finds a journal by the database's name plus the suffix, so it takes the new name
        // and still matches the moved file. One that cannot be renamed is deleted.
        std::filesystem::rename(side, target + suffix, ec);
        if (ec) std::filesystem::remove(side, ec);
    }
    return target;
}

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file) {
    if (file.empty()) return OpenInMemory();
    Failure failure;
    if (auto db = TryOpen(file, failure)) return db;

    std::error_code ec;
    if (failure.setAside && std::filesystem::exists(file, ec)) {
        std::string moveError;
        const auto aside = MoveAside(file, moveError);
        if (aside.empty()) {
            Log::Error("Database ", file.string(), " ", failure.what, " and could not be moved aside (",
                       moveError, "); keeping the data in memory for this run");
            return OpenInMemory();
        }
        Log::Error("Database ", file.string(), " ", failure.what, "; moved it to ", aside.string(),
                   " and started a fresh one");
        // There is one retry, not a loop. Its failure replaces the first, so the log below gives
        // the latest reason.
        Failure again;
        if (auto db = TryOpen(file, again)) return db;
        failure = again;
    }
    Log::Error("Database ", file.string(), " ", failure.what,
               "; left it as it is and keeping the data in memory: this run will not be saved");
    return OpenInMemory();
}

std::unique_ptr<Database> Database::OpenInMemory() {
    Failure failure;
    if (auto db = TryOpen({}, failure)) return db;
    Log::Error("In-memory database ", failure.what, "; nothing can be stored");
    // A database without a handle instead of null, so callers can use the result unchecked; their
    // operations fail and are logged.
    return std::unique_ptr<Database>(new Database(nullptr, {}, "none"));
}

std::filesystem::path Database::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules have relative paths ignored; an empty variable counts as unset.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "fifteen";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "fifteen";
    return std::filesystem::path("fifteen-data");
}

Database& Database::OpenDefault(const std::filesystem::path& dataDir) {
    const std::filesystem::path dir = dataDir.empty() ? DefaultDataDir() : dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create the data folder ", dir.string(), " (", ec.message(),
                   "); keeping the data in memory for this run");
        SetCurrent(OpenInMemory());
    } else {
        SetCurrent(Open(dir / kFileName));
    }
    return Current();
}

// Opens an in-memory database when the slot is empty, so calling this changes what HasCurrent
// reports.
Database& Database::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        Log::Info("Database: none is open; keeping the data in memory");
        slot = OpenInMemory();
    }
    return *slot;
}

bool Database::HasCurrent() {
    return CurrentSlot() != nullptr;
}

void Database::SetCurrent(std::unique_ptr<Database> db) {
    // The previous database is destroyed here, after the new one was opened, and flushes its
    // waiting writes in doing so. References from Current() to the old one end with it.
    CurrentSlot() = std::move(db);
}

void Database::CloseCurrent() {
    // Runs the destructor, so this can block for about kQuitRetry when writes are waiting and the
    // file is held.
    CurrentSlot().reset();
}

// The cache owns the statement, and the pointer holds until the database is destroyed. Failures
// are not cached, so a bad text is tried and logged again on each call.
Statement* Database::Prepare(std::string_view sql) {
    if (const auto it = statements_.find(sql); it != statements_.end()) return it->second.get();
    if (!handle_) {
        Log::Error("Database: not open; cannot run \"", sql, "\"");
        return nullptr;
    }
    auto s = std::make_unique<Statement>(handle_, sql);
    if (!s->ok()) {
        Log::Error("Database: cannot prepare \"", sql, "\": ", s->error());
        return nullptr;
    }
    return statements_.emplace(std::string(sql), std::move(s)).first->second.get();
}

// Discards rows and returns the final code, SQLITE_DONE on success. Step errors are not logged
// here, because Begin and End treat a busy result as a delay and not as a failure.
int Database::Run(std::string_view sql) {
    Statement* s = Prepare(sql);
    if (!s) return SQLITE_ERROR;
    StatementUse use(*s);
    int rc;
    while ((rc = s->Step()) == SQLITE_ROW) {
    }
    return rc;
}

bool Database::Execute(std::string_view sql) {
    if (Run(sql) != SQLITE_DONE) {
        Log::Error("Database: \"", sql, "\" failed: ", errorMessage());
        return false;
    }
    return true;
}

KeyValueTable* Database::TableNamed(std::string_view table) {
    if (table == prefs_.table().table()) return &prefs_.table();
    if (table == saves_.table().table()) return &saves_.table();
    return nullptr;
}

void Database::NoteBusy() {
    // One warning per wait, not one per frame; FlushPending lowers the flag once it has saved the
    // waiting writes.
    if (busyReported_) return;
    busyReported_ = true;
    Log::Warning("Database ", path_.string(), " is busy (another process holds it); saves wait and are retried after the frame");
}

// True means accepted, not stored: the write may be waiting in pending_ or depend on a commit
// still to come.
bool Database::Write(KeyValueTable& table, WriteOp op, const std::string& what) {
    if (!writable()) {
        Log::Error(table.label(), ": not ", what, ": its transaction has already failed");
        return false;
    }
    if (deferring()) {
        pending_.Stage(std::move(op));
        // Outside a transaction no End will follow to keep the staged write, so it joins the
        // waiting ones now.
        if (depth_ == 0) pending_.KeepStaged();
        return true;
    }
    const int rc = table.Apply(op);
    if (rc == SQLITE_DONE) {
        // Kept until the commit, in case the commit finds the file busy.
        if (depth_ > 0) pending_.Stage(std::move(op));
        return true;
    }
    // Inside a transaction BEGIN IMMEDIATE already holds the write lock, so a busy result there is
    // not a wait to sit out and fails the transaction below.
    if (IsBusy(rc) && depth_ == 0) {
        NoteBusy();
        pending_.Stage(std::move(op));
        pending_.KeepStaged();
        return true;
    }
    Log::Error(table.label(), ": failed ", what, ": ", errorMessage());
    FailTransaction();
    return false;
}

bool Database::FlushPending() {
    if (pending_.empty()) return true;
    // A nested Begin opens a savepoint and replays nothing, so the flush has to wait for the
    // outermost level.
    if (depth_ > 0) return false;
    const std::size_t count = pending_.size();
    Transaction tx(*this);
    tx.Commit();
    // Commit also returns true when the file was busy and the writes were kept, so the empty list
    // is the proof that they were stored.
    if (!pending_.empty()) return false;
    if (busyReported_) {
        busyReported_ = false;
        Log::Info("Database ", path_.string(), ": saved ", count, " waiting writes");
    }
    return true;
}

void Database::FlushCurrent() {
    // Unlike Current(), this opens nothing when the slot is empty.
    if (auto& db = CurrentSlot()) db->FlushPending();
}

std::string Database::errorMessage() const {
    return handle_ ? sqlite3_errmsg(handle_) : "database not open";
}

// The body reports no result: a failed write marks the transaction, and Commit then returns false.
// Calls may nest, the inner one becoming a savepoint.
bool Database::Transact(const std::function<void()>& body) {
    Transaction tx(*this);
    body();
    return tx.Commit();
}

void Database::FailTransaction() {
    // Outside a transaction no End would clear the flag, and the next Begin would refuse to start.
    if (depth_ > 0) failed_ = true;
}

bool Database::Begin() {
    const bool outer = depth_ == 0;
    // Raised even when false is returned below, so each Begin needs its End.
    ++depth_;
    // A nested level remembers where its staged writes start. If the outer level staged 3 and the
    // nested one 2, rolling back the nested one drops just those 2.
    if (outer) marks_.clear();
    else marks_.push_back(pending_.StageMark());
    if (failed_) return false;
    if (!outer) {
        if (deferred_) return true;
        // Levels can share one name because SQLite resolves it to the most recent savepoint.
        if (!Execute("SAVEPOINT nested")) {
            failed_ = true;
            return false;
        }
        return true;
    }
    // IMMEDIATE takes the write lock at once, so a busy database shows here and not halfway.
    const int rc = Run("BEGIN IMMEDIATE");
    if (IsBusy(rc)) {
        NoteBusy();
        // Reported as success: no SQL transaction is open, writes are staged, and End adds them to
        // the waiting ones.
        deferred_ = true;
        began_ = false;
        return true;
    }
    if (rc != SQLITE_DONE) {
        Log::Error("Database: \"BEGIN IMMEDIATE\" failed: ", errorMessage());
        failed_ = true;
        began_ = false;
        return false;
    }
    began_ = true;
    // Older writes that waited go first, so the newest value of each key wins.
    carriesPending_ = !pending_.empty();
    // The list is left intact during the replay and cleared after COMMIT, so a rollback or a busy
    // commit loses none of it.
    for (const auto& op : pending_.Pending()) {
        KeyValueTable* table = TableNamed(op.table);
        if (!table || table->Apply(op) != SQLITE_DONE) {
            Log::Error("Database: a waiting write to ", op.table, " failed: ", errorMessage());
            // began_ stays true, so End rolls back the part already replayed.
            failed_ = true;
            return false;
        }
    }
    return true;
}

// True means stored or kept for a retry (or, when nested, passed to the outer level); false means
// this level's changes were dropped.
bool Database::End(bool commit) {
    const bool outer = depth_ == 1;
    --depth_;
    // The connection may already have rolled back on its own (disk full, I/O error).
    const bool open = handle_ && !sqlite3_get_autocommit(handle_);
    if (outer) {
        // Copied and reset before the branches, so whichever return is taken, the next transaction
        // starts with clear flags.
        const bool wasFailed = failed_;
        const bool carried = carriesPending_;
        failed_ = false;
        carriesPending_ = false;
        if (deferred_) {
            deferred_ = false;
            if (commit && !wasFailed) {
                pending_.KeepStaged();
                return true;
            }
            pending_.DropStaged();
            return false;
        }
        if (!began_) {
            pending_.DropStaged();
            return false;
        }
        began_ = false;
        if (commit && !wasFailed) {
            const int rc = Run("COMMIT");
            if (rc == SQLITE_DONE) {
                if (carried) pending_.ClearPending();
                pending_.DropStaged();
                return true;
            }
            // A busy COMMIT leaves the transaction open, so it is rolled back to free the
            // connection. Autocommit is asked again because COMMIT may have changed it since
            // `open` was read.
            if (handle_ && !sqlite3_get_autocommit(handle_)) Execute("ROLLBACK");
            if (IsBusy(rc)) {
                NoteBusy();
                // The rollback undid the replayed writes too, but they are still waiting; this
                // transaction's writes now join them.
                pending_.KeepStaged();
                return true;
            }
            Log::Error("Database: \"COMMIT\" failed: ", errorMessage());
            pending_.DropStaged();
            return false;
        }
        if (open) Execute("ROLLBACK");
        pending_.DropStaged();
        return false;
    }
    const std::size_t mark = marks_.empty() ? 0 : marks_.back();
    if (!marks_.empty()) marks_.pop_back();
    if (deferred_) {
        // No savepoint exists here. The staged writes stay in place for the outer End to keep or
        // drop.
        if (commit && !failed_) return true;
        pending_.DropStagedFrom(mark);
        return false;
    }
    if (commit && !failed_) {
        // Folds the changes into the outer transaction; their staged copies remain in case its
        // COMMIT finds the file busy.
        if (Execute("RELEASE nested")) return true;
        failed_ = true;
        pending_.DropStagedFrom(mark);
        return false;
    }
    pending_.DropStagedFrom(mark);
    if (open && !failed_) {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so RELEASE removes
        // it. The outer level can still commit. After a failure both are skipped, since the
        // outermost End rolls everything back.
        Execute("ROLLBACK TO nested");
        Execute("RELEASE nested");
    }
    return false;
}

}  // namespace engine
