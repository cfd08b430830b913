/*
 * Starts the app through its own entry point inside the test process and judges the run by its
 * exit code and by what it leaves behind: the player's database, screenshots, log lines and
 * journal entries. The fixture supplies an empty scratch directory, and Run() turns a list of
 * strings into the argc and argv that the entry point takes. Launches to be compared get separate
 * data directories, while the random generator and the journal are read through static calls after
 * a run has ended. The picture tests skip themselves where no GL context can be made.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/mesh/Texture.h"
#include "engine/render/PngReader.h"
#include "platform/Journal.h"

namespace {

namespace fs = std::filesystem;

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test binaries running side by side apart, and the test's name does
        // the same for tests within one process.
        dir = fs::temp_directory_path() / ("fifteen-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by a crashed run whose process id has come round again would bring an
        // old save with it.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(std::vector<std::string> args) {
        // argv[0] is the program's name by convention. It goes in before the pointers are taken,
        // because a later insertion could move the strings and leave argv dangling; args itself
        // lives until the entry point returns.
        args.insert(args.begin(), "fifteen");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return fifteen::app::Run(static_cast<int>(argv.size()), argv.data());
    }

    static std::set<std::string> Tables(const fs::path& db) {
        std::set<std::string> names;
        sqlite3* h = nullptr;
        // Opening read-only never creates the file, so a missing database gives an empty set
        // instead of a new empty database.
        if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            // When the statement cannot be prepared, st stays null, the loop does not start, and
            // finalizing null does nothing.
            sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) names.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        // SQLite can hand back a handle even when opening fails, so the close stands outside the
        // branch.
        sqlite3_close(h);
        return names;
    }

    fs::path dir;
    int runs = 0;
};

}  // namespace

TEST_F(AppRunTest, HeadlessRunExitsCleanlyAndLeavesThePlayersDatabase) {
    EXPECT_EQ(Run({"--headless", "--no-render", "--seconds", "2", "--seed", "1", "--data-dir", dir.string()}), 0);
    const auto db = dir / "player.db";
    ASSERT_TRUE(fs::exists(db));
    const auto tables = Tables(db);
    EXPECT_TRUE(tables.count("prefs"));
    EXPECT_TRUE(tables.count("saves"));
}

TEST_F(AppRunTest, WrongCommandLineIsRefused) {
    EXPECT_EQ(Run({"--seconds", "soon"}), 2);
    EXPECT_EQ(Run({"--no-such-option"}), 2);
}

TEST_F(AppRunTest, LoadingSceneScreenshotIsNotBlank) {
    const auto shot = dir / "loading.png";
    ASSERT_EQ(Run({"--headless", "--seed", "1", "--seconds", "3", "--screenshot", shot.string(), "--at", "2", "--data-dir",
                   (dir / "data").string()}),
              0);
    // The exit code is checked first, so a machine without GL must still finish the run with 0
    // before the test is skipped.
    if (!fs::exists(shot)) GTEST_SKIP() << "no GL context on this machine: no screenshot was taken";
    auto texture = engine::ReadPng(shot.string());
    ASSERT_NE(texture, nullptr);
    std::set<std::uint32_t> colours;
    const auto& px = texture->pixels32();
    // Four bytes make a pixel, so the step of 388 bytes visits one pixel in 97: about 9500 of the
    // 921600 in a 720 x 1280 picture. 97 shares no factor with 720, so the samples wander over the
    // columns. The i + 3 bound keeps the last read inside the buffer.
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 97)
        colours.insert(std::uint32_t(px[i]) << 16 | std::uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 4u);
}

namespace {

// The seed a run logged, and the generator's next draw once it ended: equal seeds and input give equal
// draws all through the run, so the next one matches too.
struct SeededRun {
    std::string seed;
    float next = 0;
};

}  // namespace

TEST_F(AppRunTest, WithoutASeedEachLaunchDrawsAFreshOneAndASeedReplaysTheRun) {
    const auto script = dir / "input.json";
    // Into the first level and past its intro, so the level's random draws happen.
    std::ofstream(script) << R"([{"at": 8.5, "type": "tap", "x": 360, "y": 640},
                                {"at": 10.5, "type": "drag", "from": [360, 300], "to": [360, 500], "duration": 1}])";
    // Plays the same script for 12 seconds in a data directory of its own (d0, d1 and so on), so
    // no launch starts from the save of the one before and the seed is the difference between
    // them.
    auto run = [&](std::vector<std::string> extra) {
        engine::LogCapture log;
        std::vector<std::string> args = {"--headless", "--no-render", "--seconds", "12", "--input", script.string(),
                                         "--data-dir", (dir / ("d" + std::to_string(runs++))).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(Run(args), 0);
        SeededRun r;
        // rfind with position 0 matches at the start of the text alone, which makes it a prefix
        // test. If several entries match, the last one is kept.
        for (const auto& e : log.entries())
            if (e.text.rfind("Info : Random seed ", 0) == 0 || e.text.rfind("Random seed ", 0) == 0) r.seed = e.text;
        // This has to be drawn before another launch reseeds the generator.
        r.next = engine::Random::value();
        return r;
    };
    const SeededRun fresh1 = run({}), fresh2 = run({});
    EXPECT_NE(fresh1.seed.find("fresh"), std::string::npos) << fresh1.seed;
    EXPECT_NE(fresh1.seed, fresh2.seed);
    EXPECT_NE(fresh1.next, fresh2.next);
    // The two runs with 42 must end with the generator in step; the run with 43 shows that the
    // match does not come from a draw that ignores the seed.
    const SeededRun a = run({"--seed", "42"}), b = run({"--seed", "42"}), c = run({"--seed", "43"});
    EXPECT_NE(a.seed.find("Random seed 42 (from --seed)"), std::string::npos) << a.seed;
    EXPECT_EQ(a.next, b.next);
    EXPECT_NE(a.next, c.next);
}

TEST_F(AppRunTest, AScreenshotWhileAnAdPausesTheGameIsWrittenAsTheGameStands) {
    // Tug of war's lobby, its shop, and coins for a rewarded ad, whose placeholder pauses the game.
    std::ofstream(dir / "remote.json") << R"({"list_level_index": "[6]", "open_ad_on_off": "false"})";
    // The taps at 9 and 10 seconds come before the shot at 12, and the run ends at 13, so the
    // picture falls while the ad still holds the game.
    std::ofstream(dir / "input.json") << R"([{"at": 9.0, "type": "tap", "x": 653, "y": 715},
                                             {"at": 10.0, "type": "tap", "x": 527, "y": 1065}])";
    const auto shot = dir / "paused.png";
    engine::LogCapture log;
    ASSERT_EQ(Run({"--headless", "--seed", "3", "--seconds", "13", "--data-dir", (dir / "data").string(),
                   "--remote-config", (dir / "remote.json").string(), "--input", (dir / "input.json").string(),
                   "--screenshot", shot.string(), "--at", "12"}),
              0);
    if (log.Contains("no OpenGL context")) GTEST_SKIP() << "no GL context on this machine";
    ASSERT_GE(platform::Journal::Count("max", "PlaceholderShown"), 1) << "the ad never showed";
    EXPECT_TRUE(log.Contains("(the game is paused)"));
    EXPECT_FALSE(log.Contains("nothing is drawn"));
    ASSERT_TRUE(fs::exists(shot));
    auto texture = engine::ReadPng(shot.string());
    ASSERT_NE(texture, nullptr);
    std::set<std::uint32_t> colours;
    const auto& px = texture->pixels32();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 97)
        colours.insert(std::uint32_t(px[i]) << 16 | std::uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 4u);
}
