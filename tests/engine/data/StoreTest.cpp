/*
 * Covers the two key-value stores of a database, prefs and saves, and the transactions around
 * them. Each value is kept with its type, and a read gives the caller's default when the key is
 * absent, has another type or holds an unusable value, with a logged message in the last two
 * cases. Most tests write through a store, read back and sometimes reopen the file to see what
 * really reached it. Others plant rows with raw SQL or make a write fail inside a transaction.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Prefs.h"
#include "engine/data/Statement.h"
#include "engine/data/Transaction.h"
#include "tests/engine/data/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

// The order of members matters: the folder must exist before the database opens in it and must
// outlive it. Both store references point into that database, so once it is closed or replaced a
// test has to go through db-> instead.
class StoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<Database> db = Database::Open(dir / "player.db");
    PrefsStore& prefs = db->prefs();
    SaveStore& saves = db->saves();
};

// Texts that would break SQL built by joining strings, or a store that guesses lengths. The one
// given length 35 has 34 characters and takes in the terminating zero as well, so a store that
// stopped at the first zero byte would return it shortened.
const std::string kAwkward[] = {
    "",
    "it's \"quoted\" and 'single'",
    "'; DROP TABLE saves; --",
    "\"); DELETE FROM prefs; SELECT (\"",
    "Robert'); DROP TABLE prefs;--",
    "%s %d ?1 :key @x $y",
    std::string("\x01\x02\x7f\xff\xfe tabs\tand\nnewlines\r\\backslash", 35),
    "ünïcödé ✓ 🎮",
    std::string(100000, 'z'),
};

TEST_F(StoreTest, AwkwardTextRoundTripsUnchangedAsKeyAndValue) {
    for (const auto& text : kAwkward) {
        ASSERT_TRUE(saves.SetText(text, text));
        ASSERT_TRUE(prefs.SetString(text, text));
        EXPECT_EQ(saves.GetText(text, "default"), text);
        EXPECT_EQ(prefs.GetString(text, "default"), text);
    }
    // Nothing was dropped or deleted on the way.
    for (const auto& text : kAwkward) {
        EXPECT_TRUE(saves.HasKey(text));
        EXPECT_TRUE(prefs.HasKey(text));
    }
    db.reset();
    db = Database::Open(dir / "player.db");
    // Read through the new database, because `saves` still refers to the one destroyed above.
    for (const auto& text : kAwkward) EXPECT_EQ(db->saves().GetText(text, "default"), text);
}

TEST_F(StoreTest, PrefsTypedReadsAndDefaults) {
    EXPECT_EQ(prefs.GetInt("Count_Play", 4), 4);
    EXPECT_EQ(prefs.GetFloat("f", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("DataGame_"), "");
    EXPECT_FALSE(prefs.HasKey("Count_Play"));

    struct Case {
        int i;
        float f;
    };
    // The extremes of int, and floats near both ends of the range, must come back bit for bit. The
    // default 99 is none of the values, so a failed read cannot pass unnoticed.
    for (const Case c : {Case{0, 0.0f}, Case{-1, -0.5f}, Case{std::numeric_limits<int>::max(), 3.4e38f},
                         Case{std::numeric_limits<int>::min(), 1e-38f}}) {
        ASSERT_TRUE(prefs.SetInt("i", c.i));
        ASSERT_TRUE(prefs.SetFloat("f", c.f));
        EXPECT_EQ(prefs.GetInt("i", 99), c.i);
        EXPECT_EQ(prefs.GetFloat("f", 99.0f), c.f);
    }
    // SQLite turns a NaN bound as a number into NULL, so this value needs care in the store to
    // survive. NaN also differs from itself, which is why the check uses isnan.
    ASSERT_TRUE(prefs.SetFloat("nan", std::nanf("")));
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan", 1.0f)));
}

TEST_F(StoreTest, SaveStoreTypedReadsAndDefaults) {
    using TimePoint = SaveStore::TimePoint;
    // The fraction .123456 of a second shows that microseconds are kept.
    const TimePoint when = TimePoint(std::chrono::microseconds(1'700'000'000'123'456LL));
    const nlohmann::json record = {{"Round", 2}, {"Coin", 9'000'000'000LL}, {"RoundsPass", {{"array", {}}}}};

    // Absent keys give the defaults.
    EXPECT_TRUE(saves.GetBool("b", true));
    EXPECT_EQ(saves.GetInt64("i", -3), -3);
    EXPECT_EQ(saves.GetDouble("d", 2.5), 2.5);
    EXPECT_EQ(saves.GetText("t", "organic"), "organic");
    EXPECT_EQ(saves.GetJson("j", {{"x", 1}}), (nlohmann::json{{"x", 1}}));
    EXPECT_EQ(saves.GetDateTime("w", when), when);

    for (const std::int64_t i : {std::int64_t{0}, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()}) {
        ASSERT_TRUE(saves.SetInt64("i", i));
        EXPECT_EQ(saves.GetInt64("i", 1), i);
    }
    // 0.1 + 0.2 is not the double 0.3, so a store that rounded to a few digits would fail here.
    for (const double d : {0.0, -1e-300, 1e300, std::numeric_limits<double>::infinity(), 0.1 + 0.2}) {
        ASSERT_TRUE(saves.SetDouble("d", d));
        EXPECT_EQ(saves.GetDouble("d", 1.0), d);
    }
    for (const bool b : {true, false}) {
        ASSERT_TRUE(saves.SetBool("b", b));
        // The default is the opposite of the stored value, so falling back to it would be noticed.
        EXPECT_EQ(saves.GetBool("b", !b), b);
    }
    ASSERT_TRUE(saves.SetJson("j", record));
    EXPECT_EQ(saves.GetJson("j"), record);
    ASSERT_TRUE(saves.SetDateTime("w", when));
    EXPECT_EQ(saves.GetDateTime("w"), when);
}

TEST_F(StoreTest, AStoredDateBeyondTheClocksRangeReadsAsTheDefault) {
    const SaveStore::TimePoint def{std::chrono::seconds(5)};
    // Both numbers fit SQLite's 64-bit integer column, so it is the conversion to the clock's type
    // that has to refuse them. The second insert replaces the first row, as the key is the same.
    for (const char* sql : {"INSERT OR REPLACE INTO saves VALUES('d', 'datetime', 9223372036854775807)",
                            "INSERT OR REPLACE INTO saves VALUES('d', 'datetime', -9223372036854775807)"}) {
        ASSERT_TRUE(db->Execute(sql));
        LogCapture log;
        EXPECT_EQ(saves.GetDateTime("d", def), def) << sql;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of range"));
    }
}

TEST_F(StoreTest, OrderedJsonKeepsItsMemberOrder) {
    nlohmann::ordered_json rec;
    rec["Round"] = 1;
    rec["Level"] = 2;
    rec["Coin"] = 3;
    ASSERT_TRUE(saves.SetJson("DataGame_", rec));
    // Read back as text through the raw row, as the game's own reader would.
    Statement* s = db->Prepare("SELECT value FROM saves WHERE key = ?1");
    ASSERT_NE(s, nullptr);
    StatementUse use(*s);
    // SQLite counts parameters from 1 but result columns from 0, hence the 1 here and the 0 below.
    s->Bind(1, std::string_view("DataGame_"));
    ASSERT_EQ(s->Step(), SQLITE_ROW);
    EXPECT_EQ(s->ColumnText(0), R"({"Round":1,"Level":2,"Coin":3})");
}

TEST_F(StoreTest, ReadingAnotherTypeGivesTheDefaultAndWarns) {
    struct Case {
        const char* what;
        std::function<void()> write;
        std::function<void()> readAndCheck;
    };
    // All cases reuse the key "k", so each write also replaces a row of another type. Types must
    // match exactly, even where a conversion looks harmless: the integer 1 is not a bool, and the
    // string "5" is not an int.
    const Case cases[] = {
        {"int read as float", [&] { prefs.SetInt("k", 5); },
         [&] { EXPECT_EQ(prefs.GetFloat("k", 0.5f), 0.5f); }},
        {"string read as int", [&] { prefs.SetString("k", "5"); },
         [&] { EXPECT_EQ(prefs.GetInt("k", -1), -1); }},
        {"float read as string", [&] { prefs.SetFloat("k", 1); },
         [&] { EXPECT_EQ(prefs.GetString("k", "d"), "d"); }},
        {"bool read as int64", [&] { saves.SetBool("k", true); },
         [&] { EXPECT_EQ(saves.GetInt64("k", 7), 7); }},
        {"int64 read as bool", [&] { saves.SetInt64("k", 1); },
         [&] { EXPECT_FALSE(saves.GetBool("k", false)); }},
        {"double read as int64", [&] { saves.SetDouble("k", 2); },
         [&] { EXPECT_EQ(saves.GetInt64("k", 7), 7); }},
        {"text read as json", [&] { saves.SetText("k", "{}"); },
         [&] { EXPECT_EQ(saves.GetJson("k", 3), 3); }},
        {"json read as text", [&] { saves.SetJson("k", {1}); },
         [&] { EXPECT_EQ(saves.GetText("k", "d"), "d"); }},
        {"datetime read as int64", [&] { saves.SetDateTime("k", {}); },
         [&] { EXPECT_EQ(saves.GetInt64("k", 7), 7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        // Capturing begins after the write, so the warning can only come from the read.
        LogCapture log;
        c.readAndCheck();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"k\"")) << "the warning names the key";
    }
}

TEST_F(StoreTest, RowsSpoiledFromOutsideGiveTheDefault) {
    // Rows whose value does not fit their declared type, as another tool could leave them.
    ASSERT_TRUE(
        db->Execute("INSERT INTO saves VALUES('n', 'int64', 'twelve'), ('j', 'json', '{\"a\":'),"
                    " ('t', 'text', x'00ff')"));
    // The number is a valid SQLite integer but does not fit the 32-bit int that prefs returns.
    ASSERT_TRUE(db->Execute("INSERT INTO prefs VALUES('big', 'int', 9000000000)"));
    LogCapture log;
    EXPECT_EQ(saves.GetInt64("n", 4), 4);
    EXPECT_EQ(saves.GetJson("j", "d"), "d");
    EXPECT_EQ(saves.GetText("t", "d"), "d");
    EXPECT_EQ(prefs.GetInt("big", 1), 1);
    // Four bad rows give four messages in total, whether logged as warnings or errors.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 4);
}

TEST_F(StoreTest, DeleteKeyAndDeleteAllTouchOnlyTheirTable) {
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    saves.SetInt64("a", 3);
    EXPECT_TRUE(prefs.DeleteKey("a"));
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(prefs.DeleteKey("absent"));
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    EXPECT_TRUE(saves.HasKey("a"));
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(saves.GetInt64("a"), 3);
}

TEST_F(StoreTest, StaticFacadeUsesTheCurrentDatabase) {
    // Ownership passes to the static holder and leaves `db` null until the file is reopened below.
    Database::SetCurrent(std::move(db));
    Prefs::SetInt("Count_Play", 3);
    Prefs::SetString("DataGame_", "{}");
    EXPECT_EQ(Prefs::GetInt("Count_Play", 0), 3);
    EXPECT_TRUE(Prefs::HasKey("DataGame_"));
    EXPECT_EQ(Database::Current().prefs().GetString("DataGame_"), "{}");
    SaveStore::Current().SetBool("PanelRating_IsRated", true);
    // Closes the file before it is opened again, so the checks read what was saved.
    Database::CloseCurrent();
    db = Database::Open(dir / "player.db");
    EXPECT_EQ(db->prefs().GetInt("Count_Play", 0), 3);
    EXPECT_TRUE(db->saves().GetBool("PanelRating_IsRated"));
}

TEST_F(StoreTest, TransactionCommitsAllOrNothing) {
    saves.SetInt64("Level", 1);
    saves.SetInt64("Round", 1);
    {
        Transaction tx(*db);
        saves.SetInt64("Level", 2);
        saves.SetInt64("Round", 2);
        // Not committed: rolled back when it goes out of scope.
    }
    EXPECT_EQ(saves.GetInt64("Level"), 1);
    EXPECT_EQ(saves.GetInt64("Round"), 1);

    EXPECT_TRUE(db->Transact([&] {
        saves.SetInt64("Level", 3);
        saves.SetInt64("Round", 3);
    }));
    EXPECT_EQ(saves.GetInt64("Level"), 3);
    EXPECT_EQ(saves.GetInt64("Round"), 3);

    // The exception must reach the caller, but only after the transaction is rolled back, so Level
    // stays 3 and no transaction remains open.
    EXPECT_THROW(db->Transact([&] {
        saves.SetInt64("Level", 4);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(saves.GetInt64("Level"), 3);
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(StoreTest, NestedTransactionsCommitIntoTheOuterOne) {
    {
        Transaction outer(*db);
        saves.SetInt64("a", 1);
        {
            Transaction inner(*db);
            saves.SetInt64("b", 1);
            // An inner commit only hands its writes to the outer transaction, and they become
            // permanent with the outer commit.
            EXPECT_TRUE(inner.Commit());
        }
        {
            Transaction dropped(*db);
            saves.SetInt64("c", 1);
            // Undoes only what was written since `dropped` began, so "a" and "b" stay in the outer
            // transaction.
            dropped.Rollback();
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_TRUE(saves.HasKey("a"));
    EXPECT_TRUE(saves.HasKey("b"));
    EXPECT_FALSE(saves.HasKey("c"));
}

TEST_F(StoreTest, AFailedWriteRollsTheWholeTransactionBack) {
    // Written before the limit is set, so that replacing it later needs no further page.
    saves.SetText("small", "old");
    // The file may not grow: a large write fails as on a full disk.
    ASSERT_TRUE(db->Execute("PRAGMA max_page_count = 1"));
    LogCapture log;
    Transaction tx(*db);
    EXPECT_TRUE(saves.SetText("small", "new"));
    // One mebibyte cannot fit without new pages. From this failure on the transaction is lost:
    // later writes are refused, Commit returns false, and even the successful change to "small" is
    // undone.
    EXPECT_FALSE(saves.SetText("big", std::string(1 << 20, 'b')));
    EXPECT_FALSE(saves.SetText("after", "x")) << "no more writes once the transaction failed";
    EXPECT_FALSE(tx.Commit());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"big\""));
    EXPECT_EQ(saves.GetText("small"), "old");
    EXPECT_FALSE(saves.HasKey("after"));
    EXPECT_FALSE(db->inTransaction());
    EXPECT_TRUE(saves.SetText("small", "later")) << "the store works again after the failed transaction";
    EXPECT_EQ(saves.GetText("small"), "later");
}

}  // namespace
}  // namespace engine
