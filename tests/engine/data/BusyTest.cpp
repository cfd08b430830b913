// Another process holding the database: saves return at once, wait pending and land later.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Transaction.h"
#include "tests/engine/data/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

// A second connection that holds the write lock until released.
class Holder {
public:
    // Takes the lock at once, so the file is held from construction to Release or the end of the
    // scope.
    explicit Holder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &h_);
        Lock();
    }
    ~Holder() {
        Release();
        sqlite3_close(h_);
    }
    // BEGIN IMMEDIATE takes SQLite's write lock without writing anything. Other connections can
    // still read, which ReadFromFile depends on while a Holder is active.
    void Lock() { EXPECT_EQ(sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void Release() { sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* h_ = nullptr;
};

// What another connection reads from the file.
std::string ReadFromFile(const std::filesystem::path& file, const char* table, const char* key) {
    sqlite3* h = nullptr;
    sqlite3_open(file.c_str(), &h);
    sqlite3_stmt* s = nullptr;
    // The table name is joined into the text because SQLite binds values only, not identifiers.
    const std::string sql = std::string("SELECT value FROM ") + table + " WHERE key = ?1";
    sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    std::string out = "<absent>";
    // The text belongs to the statement and is copied before finalize frees it. Integers come back
    // as text too, so a stored 3 reads as "3".
    if (sqlite3_step(s) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(h);
    return out;
}

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

TEST(Busy, SavesReturnWithWritesPendingAndLandTogetherOnceReleased) {
    TempDir dir;
    const auto file = dir / "player.db";
    auto db = Database::Open(file);
    // These two writes land before the lock is taken, so the file has old values to compare with.
    db->prefs().SetString("DataGame_", "old");
    db->saves().SetInt64("Coin", 1);

    LogCapture log;
    // Held by pointer so that the lock can be dropped in the middle of the test.
    auto holder = std::make_unique<Holder>(file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(db->prefs().SetString("DataGame_", "new"));
    {
        Transaction tx(*db);
        db->saves().SetInt64("Coin", 2);
        db->saves().SetInt64("Level", 7);
        EXPECT_TRUE(tx.Commit()) << "kept pending, not lost";
    }
    {
        // Goes out of scope without Commit, so its Level of 99 is rolled back and the 7 committed
        // before it stays pending.
        Transaction dropped(*db);
        db->saves().SetInt64("Level", 99);
    }
    db->saves().SetInt64("Coin", 3);
    // The lock is still held, so the flush fails and keeps the writes for a later try.
    EXPECT_FALSE(db->FlushPending());
    EXPECT_LT(Millis(std::chrono::steady_clock::now() - start), 500) << "no save waits out a long timeout";
    EXPECT_TRUE(db->hasPending());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "busy"));

    // Reads see the waiting values; the file still holds the old ones.
    EXPECT_EQ(db->prefs().GetString("DataGame_"), "new");
    EXPECT_EQ(db->saves().GetInt64("Coin"), 3) << "the newest value wins";
    EXPECT_EQ(db->saves().GetInt64("Level"), 7) << "a rolled-back transaction leaves nothing pending";
    EXPECT_EQ(ReadFromFile(file, "prefs", "DataGame_"), "old");

    // Ends the other connection's transaction and closes it, after which the same flush succeeds
    // and the newest values reach the file in one go.
    holder.reset();
    EXPECT_TRUE(db->FlushPending());
    EXPECT_FALSE(db->hasPending());
    EXPECT_EQ(ReadFromFile(file, "prefs", "DataGame_"), "new");
    EXPECT_EQ(ReadFromFile(file, "saves", "Coin"), "3");
    EXPECT_EQ(ReadFromFile(file, "saves", "Level"), "7");
}

TEST(Busy, TheNextTransactionCarriesThePendingWrites) {
    TempDir dir;
    const auto file = dir / "player.db";
    auto db = Database::Open(file);
    {
        // Declared before the transaction, so it is destroyed after it and the lock covers the
        // whole commit.
        Holder holder(file);
        Transaction tx(*db);
        db->saves().SetInt64("Level", 1);
        db->saves().SetInt64("Round", 1);
        tx.Commit();
    }
    // Nobody calls FlushPending here. The new transaction writes the waiting Level of 1 along with
    // its own Round of 2, which replaces the waiting Round of 1.
    EXPECT_TRUE(db->Transact([&] { db->saves().SetInt64("Round", 2); }));
    EXPECT_FALSE(db->hasPending());
    EXPECT_EQ(ReadFromFile(file, "saves", "Level"), "1");
    EXPECT_EQ(ReadFromFile(file, "saves", "Round"), "2") << "the newer write wins";
}

TEST(Busy, DeletesAndClearsWaitToo) {
    TempDir dir;
    const auto file = dir / "player.db";
    auto db = Database::Open(file);
    db->saves().SetInt64("a", 1);
    db->saves().SetInt64("b", 1);
    {
        Holder holder(file);
        EXPECT_TRUE(db->saves().DeleteKey("a"));
        EXPECT_FALSE(db->saves().HasKey("a"));
        // The order of waiting operations matters: the clear removes b, and c is set after it.
        // Replayed the other way round, the clear would take c as well.
        EXPECT_TRUE(db->saves().DeleteAll());
        EXPECT_TRUE(db->saves().SetInt64("c", 5));
        EXPECT_FALSE(db->saves().HasKey("b"));
        EXPECT_EQ(db->saves().GetInt64("c"), 5);
    }
    EXPECT_TRUE(db->FlushPending());
    EXPECT_EQ(ReadFromFile(file, "saves", "b"), "<absent>");
    EXPECT_EQ(ReadFromFile(file, "saves", "c"), "5");
}

TEST(Busy, AtQuitPendingWritesAreRetriedThenReportedLost) {
    TempDir dir;
    const auto file = dir / "player.db";
    Holder holder(file);
    // The lock is let go while the database opens and taken again before the write, so only the
    // write and the closing meet a busy file.
    holder.Release();
    auto db = Database::Open(file);
    holder.Lock();
    db->saves().SetInt64("Coin", 9);
    LogCapture log;
    // Closing the database is the last chance to write. The lock is still held, so the log must
    // name the key that was not saved.
    db.reset();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saves.Coin"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lost"));
}

// Opening fails for a passing reason: the file is left where it is, the run keeps its data in
// memory and says it will not be saved.
TEST(Database, APassingOpenFailureLeavesTheFileAlone) {
    TempDir dir;
    const auto file = dir / "player.db";
    {
        auto db = Database::Open(file);
        db->prefs().SetString("DataGame_", "{\"Coin\":5}");
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' own runtime cannot work with a handful of descriptors; the lock below still runs.
    const std::vector<rlim_t> limits;
#else
    // The limit is one above the highest descriptor allowed. With 0 to 2 taken by the standard
    // streams, these leave none, one or two for the database, so opening fails at different
    // points.
    const std::vector<rlim_t> limits = {3, 4, 5};
#endif
    for (const rlim_t limit : limits) {
        // The limit and the closed descriptors would cripple the test run itself, so they are
        // confined to a child process that reports through its exit code.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Closes what was inherited from the parent, so the few descriptors left under the
            // limit are free for the open.
            for (int fd = 3; fd < 1024; ++fd) close(fd);
            const rlimit lim{limit, limit};
            setrlimit(RLIMIT_NOFILE, &lim);
            Log::SetConsole(false);
            LogCapture log;
            auto db = Database::Open(file);
            // Opening normally is fine too; only a fall back to memory without the error message
            // counts as a failure.
            const bool said = db->inMemory() ? log.Contains(LogLevel::Error, "will not be saved") : true;
            // Leaves without running destructors or exit handlers, as the child holds copies of
            // the parent's objects, the temporary directory among them.
            _exit(said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(e.path().filename().string().starts_with("player.db.corrupt")) << "limit " << limit;
        EXPECT_EQ(ReadFromFile(file, "prefs", "DataGame_"), "{\"Coin\":5}");
    }

    // Another process holds the whole file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In SQLite's WAL mode an exclusive transaction still lets readers in. Switching to the
    // rollback journal first makes the lock shut out reads as well, so the open below cannot use
    // the file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        auto db = Database::Open(file);
        EXPECT_TRUE(db->inMemory());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "will not be saved"));
    }
    // The lock has to go before ReadFromFile can check that the old content is still there.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("player.db.corrupt")) << "locked";
    EXPECT_EQ(ReadFromFile(file, "prefs", "DataGame_"), "{\"Coin\":5}");
}

}  // namespace
}  // namespace engine
