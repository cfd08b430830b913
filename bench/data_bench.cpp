// One save of a 2 KB record with its commit, on a database file on disk; and a save while the file is locked.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/data/Database.h"
#include "engine/data/Transaction.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = "/var/tmp/fifteen-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            pattern = (std::filesystem::temp_directory_path() / "fifteen-bench").string();
        std::filesystem::create_directories(pattern);
        path = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A saved game record of about 2 KB, with the members in a fixed order.
nlohmann::ordered_json Record(std::int64_t n) {
    nlohmann::ordered_json j;
    j["Round"] = n / 15;
    j["Level"] = n % 15;
    j["Coin"] = n * 10;
    j["NamePlayer"] = "";
    j["IsHapic"] = true;
    j["IsSound"] = true;
    j["IsMusic"] = true;
    j["IsRemoveAds"] = false;
    auto& pass = j["RoundsPass"]["array"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 15; ++i) pass.push_back({{"Key", i}, {"Value", i % 2 == 0}});
    j["skinEquippedIndex"] = 1001;
    auto& skins = j["skinUnlockList"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 300; ++i) skins.push_back(1000 + i);
    return j;
}

void BM_SaveRecord2K(benchmark::State& state) {
    BenchDir dir;
    auto db = engine::Database::Open(dir.path / "player.db");
    const std::string text = Record(0).dump();
    const std::string record = text + std::string(text.size() < 2048 ? 2048 - text.size() : 0, ' ');
    std::int64_t n = 0;
    for (auto _ : state) {
        // A different record each time, as a real save would be.
        std::string value = record;
        value[value.size() - 1] = static_cast<char>('a' + (n++ % 26));
        if (!db->prefs().SetString("DataGame_", value)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.size()));
    state.counters["journal_wal"] = db->journalMode() == "wal" ? 1 : 0;
}
BENCHMARK(BM_SaveRecord2K)->Unit(benchmark::kMicrosecond);

void BM_SaveJsonRecord2K(benchmark::State& state) {
    BenchDir dir;
    auto db = engine::Database::Open(dir.path / "player.db");
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto j = Record(n++);
        if (!db->saves().SetJson("DataGame_", j)) state.SkipWithError("save failed");
    }
    state.counters["record_bytes"] = static_cast<double>(Record(n).dump().size());
}
BENCHMARK(BM_SaveJsonRecord2K)->Unit(benchmark::kMicrosecond);

void BM_SaveThreeKeysInOneTransaction(benchmark::State& state) {
    BenchDir dir;
    auto db = engine::Database::Open(dir.path / "player.db");
    const std::string record(2048, 'r');
    std::int64_t n = 0;
    for (auto _ : state) {
        engine::Transaction tx(*db);
        db->saves().SetInt64("Level", n);
        db->saves().SetInt64("Round", n++);
        db->saves().SetText("record", record);
        if (!tx.Commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_SaveThreeKeysInOneTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

// A frame's save and the retry after it while another process holds the file: the frame must not
// wait out a long timeout, whatever the lock.
void BM_SaveAndRetryWhileLocked(benchmark::State& state) {
    BenchDir dir;
    const auto file = dir.path / "player.db";
    auto db = engine::Database::Open(file);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string record = Record(0).dump();
    for (auto _ : state) {
        db->prefs().SetString("DataGame_", record);
        db->FlushPending();
    }
    state.counters["pending"] = db->hasPending() ? 1 : 0;
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_SaveAndRetryWhileLocked)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
