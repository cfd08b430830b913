/*
 * Exercises opening a SQLite-backed player database: fresh, reopened, spoiled and impossible to
 * create. The helpers spoil or inspect files in a temporary folder, and a log capture shows what
 * opening reported. A spoiled file has to be moved aside and replaced by a working one, while an
 * unusable folder gives a database in memory. Tests that touch the process-wide current database
 * close it again, so that none leaks into the next test.
 */
#include "engine/data/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

std::vector<std::filesystem::path> SetAside(const TempDir& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("player.db.corrupt-")) out.push_back(e.path());
    return out;
}

// Opening for both reading and writing keeps the existing bytes, so only the range from `at` is
// overwritten. That mode fails on a missing file, and the second open then creates it.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) f.open(file, std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string Garbage(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(rng());
    return s;
}

// A real database holding one saved key, closed.
void MakeDatabase(const std::filesystem::path& file) {
    auto db = Database::Open(file);
    ASSERT_TRUE(db->saves().SetText("name", std::string(5000, 'n')));
}

TEST(Database, FreshFileHasBothTablesAndWal) {
    TempDir dir;
    LogCapture log;
    auto db = Database::Open(dir / "player.db");
    EXPECT_EQ(db->path(), dir / "player.db");
    EXPECT_EQ(db->journalMode(), "wal");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

    // A second, plain SQLite connection reads the schema, so the check does not depend on the
    // class under test.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "player.db").c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1,
                                 &s, nullptr),
              SQLITE_OK);
    std::vector<std::string> tables;
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    // The statement must be finalized first, since sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(s);
    sqlite3_close(raw);
    EXPECT_EQ(tables, (std::vector<std::string>{"prefs", "saves"}));
}

TEST(Database, ValuesSurviveReopen) {
    TempDir dir;
    {
        // The inner scope closes the first database, so the values below must come from the file
        // and not from an open connection.
        auto db = Database::Open(dir / "player.db");
        db->prefs().SetInt("Count_Play", 7);
        db->saves().SetBool("IsRemoveAds", true);
    }
    auto db = Database::Open(dir / "player.db");
    EXPECT_EQ(db->prefs().GetInt("Count_Play", 0), 7);
    EXPECT_TRUE(db->saves().GetBool("IsRemoveAds", false));
}

TEST(Database, EmptyFileIsAFreshDatabaseNotCorruption) {
    TempDir dir;
    WriteBytes(dir / "player.db", "");
    LogCapture log;
    auto db = Database::Open(dir / "player.db");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_TRUE(SetAside(dir).empty());
    EXPECT_TRUE(db->prefs().SetInt("a", 1));
}

struct CorruptCase {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
    const char* logged;  // what the error line names
};

// Each row spoils the file at another depth. The second overwrites bytes 100 to 3099, leaving the
// 100-byte SQLite header intact, so the damage shows only beyond the header. The third is a
// perfectly valid SQLite file whose saves table has the wrong columns.
const CorruptCase kCorrupt[] = {
    {"garbage bytes", [](const std::filesystem::path& f) { WriteBytes(f, Garbage(8192, 1)); },
     "cannot be read"},
    {"header kept, pages garbled",
     [](const std::filesystem::path& f) {
         MakeDatabase(f);
         WriteBytes(f, Garbage(3000, 2), 100);
     },
     "player.db"},
    {"tables of another shape",
     [](const std::filesystem::path& f) {
         sqlite3* raw = nullptr;
         sqlite3_open(f.c_str(), &raw);
         sqlite3_exec(raw, "CREATE TABLE saves(a, b)", nullptr, nullptr, nullptr);
         sqlite3_close(raw);
     },
     "table saves of another shape"},
    {"a folder in its place", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
     "is not a file"},
};

class CorruptDatabase : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptDatabase, IsSetAsideLoggedAndReplacedByAFreshOne) {
    TempDir dir;
    const auto file = dir / "player.db";
    GetParam().spoil(file);

    // Capturing starts after the spoiling, because one case opens a real database itself and its
    // messages should not count.
    LogCapture log;
    auto db = Database::Open(file);

    const auto aside = SetAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged));
    EXPECT_TRUE(log.Contains(LogLevel::Error, aside[0].string())) << "the log says where the old file went";
    EXPECT_FALSE(db->inMemory());
    // The garbled case had saved a long text under this key, so the default proves that the
    // replacement starts empty.
    EXPECT_EQ(db->saves().GetText("name", "none"), "none");
    EXPECT_EQ(db->prefs().GetInt("Count_Play", 3), 3);
    EXPECT_TRUE(db->saves().SetInt64("Coin", 5));

    // Without the reset, the assignment below would open the file a second time before the old
    // connection is closed.
    db.reset();
    LogCapture again;
    db = Database::Open(file);
    EXPECT_EQ(again.CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(db->saves().GetInt64("Coin", 0), 5);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "garbage bytes"
// becomes "garbage_bytes".
INSTANTIATE_TEST_SUITE_P(Cases, CorruptDatabase, ::testing::ValuesIn(kCorrupt), [](const auto& info) {
    std::string n = info.param.name;
    for (auto& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(Database, SettingAsideTwiceKeepsBothOldFiles) {
    TempDir dir;
    const auto file = dir / "player.db";
    for (unsigned i = 0; i < 2; ++i) {
        // On the second pass this removes the fresh database left by the first. WriteBytes does
        // not truncate, so otherwise the garbage could be followed by remains of that database.
        std::filesystem::remove(file);
        WriteBytes(file, Garbage(4096, 10 + i));
        Database::Open(file);
    }
    EXPECT_EQ(SetAside(dir).size(), 2u);
}

TEST(Database, UnwritablePlaceFallsBackToMemory) {
    TempDir dir;
    // A file where the data folder should be: nothing can be created below it.
    WriteBytes(dir / "not-a-folder", "x");
    LogCapture log;
    Database& db = Database::OpenDefault(dir / "not-a-folder" / "data");
    EXPECT_TRUE(db.inMemory());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
    EXPECT_TRUE(db.saves().SetText("k", "v"));
    EXPECT_EQ(db.saves().GetText("k"), "v");
    // This destroys the database that `db` refers to, so the reference must not be used
    // afterwards.
    Database::CloseCurrent();
}

TEST(Database, OpenDefaultCreatesTheFolderAndBecomesCurrent) {
    TempDir dir;
    Database& db = Database::OpenDefault(dir / "a" / "b");
    EXPECT_EQ(&Database::Current(), &db);
    EXPECT_EQ(db.path(), dir / "a" / "b" / "player.db");
    EXPECT_TRUE(std::filesystem::exists(dir / "a" / "b" / "player.db"));
    Database::CloseCurrent();
    EXPECT_FALSE(Database::HasCurrent());
}

TEST(Database, DefaultDataDirFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(Database::DefaultDataDir(), std::filesystem::path("/x/data/fifteen"));
    // The XDG rules require absolute paths, so a relative one must not be used as the base.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(Database::DefaultDataDir(), std::filesystem::path("relative/fifteen"));
    // An unset variable is restored as unset, not as an empty string.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(Database, CurrentWithoutOpenIsInMemory) {
    // Drops whatever database an earlier test may have left current, so that Current has to supply
    // one itself.
    Database::CloseCurrent();
    EXPECT_TRUE(Database::Current().inMemory());
    EXPECT_TRUE(Database::Current().prefs().SetInt("x", 1));
    Database::CloseCurrent();
}

}  // namespace
}  // namespace engine
