/*
 * Kills a writing process with SIGKILL again and again and checks what the database holds
 * afterwards. The child numbers its writes and signals once it is under way, and the parent kills
 * it, reopens the file and compares the keys. Each round carries on from the last number saved.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Transaction.h"
#include "tests/engine/data/KilledChild.h"
#include "tests/engine/data/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

const std::string kPad(2000, 'p');

// Writes forever: a, b and rec together in one transaction, then solo on its own.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int readyFd) {
    alarm(30);  // never outlive a broken parent
    Log::SetConsole(false);
    auto db = Database::Open(file);
    SaveStore& saves = db->saves();
    // Continuing from the stored number keeps the values rising over all rounds, so lost work
    // would show as a smaller one.
    const std::int64_t first = saves.GetInt64("a", 0) + 1;
    for (std::int64_t n = first;; ++n) {
        {
            Transaction tx(*db);
            saves.SetInt64("a", n);
            saves.SetText("b", std::to_string(n));
            saves.SetJson("rec", {{"n", n}, {"pad", kPad}});
            // _exit skips the exit handlers and buffers inherited from the test process.
            // KillMidway reports such an early end as a failure.
            if (!tx.Commit()) _exit(2);
        }
        if (!saves.SetText("solo", std::to_string(n) + ":" + kPad)) _exit(3);
        if (n == first + 20) {
            const char c = 'r';
            if (write(readyFd, &c, 1) != 1) _exit(4);
        }
    }
}

TEST(Durability, AKilledWriterLeavesEveryKeyAtItsOldOrNewValue) {
    TempDir dir;
    const auto file = dir / "player.db";
    {
        // Closed before the fork, since a SQLite connection must not be carried into a child.
        auto db = Database::Open(file);
        db->saves().SetInt64("a", 0);
        db->saves().SetText("b", "0");
        db->saves().SetJson("rec", {{"n", 0}, {"pad", kPad}});
        db->saves().SetText("solo", "0:" + kPad);
    }

    std::mt19937 rng(15);
    std::int64_t last = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(testing::KillMidway([&](int ready) { WriteUntilKilled(file, ready); }, rng, 30000));

        LogCapture log;
        auto db = Database::Open(file);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << "the database opens cleanly";
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
        ASSERT_EQ(db->path(), file);

        SaveStore& saves = db->saves();
        const std::int64_t a = saves.GetInt64("a", -1);
        // The ready byte is sent only after number first + 20 is committed, and first is last + 1,
        // so at least last + 21 must be there.
        EXPECT_GT(a, last + 20) << "the writer made progress and none of it was lost";
        EXPECT_EQ(saves.GetText("b"), std::to_string(a)) << "keys of one transaction agree";
        EXPECT_EQ(saves.GetJson("rec"), (nlohmann::json{{"n", a}, {"pad", kPad}}));
        const std::string solo = saves.GetText("solo");
        // A kill between the commit and the separate solo write leaves solo one number behind.
        const bool soloOldOrNew =
            solo == std::to_string(a) + ":" + kPad || solo == std::to_string(a - 1) + ":" + kPad;
        EXPECT_TRUE(soloOldOrNew) << solo.substr(0, 20);
        last = a;
    }
}

}  // namespace
}  // namespace engine
