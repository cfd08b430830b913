/*
 * Tests a line-per-record file that moves itself to one older file when it would outgrow its
 * limit. The first test counts lines over several rotations and a reopening. The second kills
 * forked writers at random moments and requires each surviving line to parse.
 */
#include "engine/data/JsonlFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "tests/engine/data/TempDir.h"

namespace engine {
namespace {

using testing::TempDir;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(JsonlFile, RotatesToOneOlderFileAtTheLimit) {
    TempDir dir;
    const auto file = dir / "analytics.jsonl";
    JsonlFile out;
    ASSERT_TRUE(out.Open(file, 1000));
    const std::string line = R"({"n":")" + std::string(90, 'x') + R"("})";  // 100 bytes with the newline
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(out.Append(line));
    EXPECT_EQ(JsonlFile::OlderFile(file), dir / "analytics.1.jsonl");
    EXPECT_EQ(Lines(dir / "analytics.1.jsonl").size(), 10u);
    EXPECT_EQ(Lines(file).size(), 5u);
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    // Reopened, it counts what is already there.
    JsonlFile again;
    ASSERT_TRUE(again.Open(file, 1000));
    // Five more lines fill the file to ten, and the sixth rotates it.
    for (int i = 0; i < 6; ++i) again.Append(line);
    EXPECT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(Lines(dir / "analytics.1.jsonl").size(), 10u);
}

// A writer killed at random moments, many of them during a rotation, never leaves half a line.
TEST(JsonlFile, AKillNeverTearsALine) {
    TempDir dir;
    const auto file = dir / "journal.jsonl";
    std::mt19937 rng(12);
    for (int round = 0; round < 10; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Ends the endless writer even if the parent dies before killing it.
            alarm(20);
            Log::SetConsole(false);
            JsonlFile out;
            out.Open(file, 4096);
            for (int n = 0;; ++n) out.Append(R"({"n":)" + std::to_string(n) + R"(,"pad":")" + std::string(n % 300, 'p') + "\"}");
        }
        usleep(std::uniform_int_distribution<useconds_t>(1000, 20000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        for (const auto& f : {file, JsonlFile::OlderFile(file)}) {
            // The kill may come before the first write or between the steps of a rotation, so
            // either file can be absent.
            if (!std::filesystem::exists(f)) continue;
            for (const auto& line : Lines(f)) EXPECT_TRUE(ParseJson(line)) << f << ": " << Quote(line, 60);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(JsonlFile::OlderFile(file))) << "the writer rotated";
}

}  // namespace
}  // namespace engine
