#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/mesh/Texture.h"
#include "engine/render/PngReader.h"

namespace {

namespace fs = std::filesystem;

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fifteen-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "fifteen");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return fifteen::app::Run(static_cast<int>(argv.size()), argv.data());
    }

    static std::set<std::string> Tables(const fs::path& db) {
        std::set<std::string> names;
        sqlite3* h = nullptr;
        if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) names.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
        return names;
    }

    fs::path dir;
};

}  // namespace

TEST_F(AppRunTest, HeadlessRunExitsCleanlyAndLeavesThePlayersDatabase) {
    EXPECT_EQ(Run({"--headless", "--no-render", "--seconds", "2", "--data-dir", dir.string()}), 0);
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
    ASSERT_EQ(Run({"--headless", "--seconds", "3", "--screenshot", shot.string(), "--at", "2", "--data-dir",
                   (dir / "data").string()}),
              0);
    if (!fs::exists(shot)) GTEST_SKIP() << "no GL context on this machine: no screenshot was taken";
    auto texture = engine::ReadPng(shot.string());
    ASSERT_NE(texture, nullptr);
    std::set<std::uint32_t> colours;
    const auto& px = texture->pixels32();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 97)
        colours.insert(std::uint32_t(px[i]) << 16 | std::uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 4u);
}
