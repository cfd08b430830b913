// The player's progress survives the process being killed at any moment of play.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/Database.h"
#include "engine/data/Json.h"
#include "engine/data/SaveStore.h"
#include "engine/data/Transaction.h"
#include "game/core/DataManager.h"
#include "tests/engine/data/KilledChild.h"
#include "tests/engine/data/TempDir.h"

namespace {

constexpr int kLevels = 5;

// Plays on from the stored record for ever: each pass wins a level (coins, the passed mark, the next
// level or round) and saves, as the game does; every few passes the services save their own values
// in one transaction. Tells the parent once the first save is through.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& file, int readyFd) {
    alarm(30);  // never outlive a broken parent
    engine::Log::SetConsole(false);
    engine::Database::SetCurrent(engine::Database::Open(file));
    {
        engine::Engine engine;
        engine::SceneTable::Register(2, "Play", [](engine::Scene& s) {
            engine::GameObject::Create("DataManager", s)->AddComponent<DataManager>();
        });
        engine::SceneManager::LoadScene(2);
        DataManager* data = DataManager::I();
        if (!data) _exit(3);
        for (int n = 0;; ++n) {
            GameData& d = data->GameData();
            d.Coin += 1000;
            d.UpdateRoundResult(d.Level, true);
            if (++d.Level == kLevels) {
                d.Level = 0;
                ++d.Round;
            }
            data->SaveData();
            if (n % 4 == 0) {
                engine::Transaction tx;
                auto& saves = engine::SaveStore::Current();
                saves.SetInt64("high_level", d.Round * kLevels + d.Level);
                saves.SetInt64("days_played", n);
                tx.Commit();
            }
            engine.Frame(1.0 / 60.0);
            engine::Database::FlushCurrent();
            if (n == 0) {
                const char c = 'r';
                if (write(readyFd, &c, 1) != 1) _exit(4);
            }
        }
    }
}

struct Progress {
    long long steps = -1;  // levels passed in all
    long long coins = -1;
};

// Checks the file as the next start would find it; the record's progress.
Progress Inspect(const std::filesystem::path& file) {
    Progress p;
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &s, nullptr);
    EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok");
    sqlite3_finalize(s);
    sqlite3_prepare_v2(h, "SELECT value FROM prefs WHERE key = 'DataGame_'", -1, &s, nullptr);
    if (sqlite3_step(s) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string error;
        const auto record = engine::ParseJson(text ? text : "", &error);
        EXPECT_TRUE(record && record->is_object()) << error;
        if (record && record->is_object()) {
            p.steps = record->value("Round", 0LL) * kLevels + record->value("Level", 0LL);
            p.coins = record->value("Coin", 0LL);
            EXPECT_EQ(p.coins, p.steps * 1000) << "coins and level of one save agree";
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(h);
    return p;
}

TEST(KilledWhilePlaying, ProgressNeverGoesBackwardsAndTheFileStaysSound) {
    engine::testing::TempDir dir;
    const auto file = dir / "player.db";
    std::mt19937 rng(2026);
    Progress last;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        ASSERT_TRUE(
            engine::testing::KillMidway([&](int ready) { PlayUntilKilled(file, ready); }, rng, 15000));

        const Progress now = Inspect(file);
        ASSERT_GE(now.steps, 1) << "the record is there";
        EXPECT_GE(now.steps, last.steps) << "level and round never go backwards";
        EXPECT_GE(now.coins, last.coins) << "coins never go backwards";
        last = now;
    }
    EXPECT_GT(last.steps, 60) << "the player made progress across the kills";
}

}  // namespace
