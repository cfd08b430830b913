/*
 * Checks the command line parser without starting the game: the values it reads, the input it
 * refuses and the help text it prints. The tests go through Parse(), which builds an argv and
 * captures what is written to stderr, so a refusal is seen both as an empty result and as a
 * message.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Returns what the parser returned and, if err is given, what it wrote to stderr meanwhile. The
// capture is ended before returning, as gtest allows one stderr capture at a time.
std::optional<fifteen::app::Options> Parse(std::vector<std::string> args, std::string* err = nullptr) {
    args.insert(args.begin(), "fifteen");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    auto o = fifteen::app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    const std::string text = ::testing::internal::GetCapturedStderr();
    if (err) *err = text;
    return o;
}

TEST(Options, EveryFormIsRead) {
    const auto file = fs::temp_directory_path() / "fifteen-options-input.json";
    std::ofstream(file) << "[]";
    // An --at belongs to the --screenshot before it: 3 goes to a.png and 1 to c.png, while b.png,
    // followed directly by another --screenshot, keeps 0. The input, scenario and remote files
    // must exist, hence the small file written first.
    const auto o = Parse({"--headless", "--no-render", "--seconds", "12.5", "--data-dir", "d", "--seed", "42",
                          "--size", "100x200", "--screenshot", "a.png", "--at", "3", "--screenshot", "b.png",
                          "--screenshot", "c.png", "--at", "1", "--input", file.string(), "--scenario", file.string(),
                          "--remote-config", file.string()});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->noRender);
    EXPECT_EQ(o->seconds, 12.5);
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->width, 100);
    EXPECT_EQ(o->height, 200);
    ASSERT_EQ(o->screenshots.size(), 3u);
    EXPECT_EQ(o->screenshots[0].file, "a.png");
    EXPECT_EQ(o->screenshots[0].at, 3);
    EXPECT_EQ(o->screenshots[1].at, 0) << "a shot without --at is taken at 0";
    EXPECT_EQ(o->screenshots[2].file, "c.png");
    EXPECT_EQ(o->screenshots[2].at, 1);
    EXPECT_EQ(o->inputFile, file.string());
    // Asking for help is a successful parse with a flag set, not a refusal.
    EXPECT_TRUE(Parse({"--help"})->help);
    EXPECT_FALSE(Parse({})->seed) << "no seed asked for";
    fs::remove(file);
}

TEST(Options, EveryRefusalSaysWhyAndShowsTheUsage) {
    const auto dir = fs::temp_directory_path();
    // The cases include numbers that parse but are out of range (10000001 is one past the limit,
    // 99999999999 does not fit in 32 bits), an option without its value, an --at with no
    // screenshot before it, and a directory where a file is needed.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-1"}, {"--seconds", "1e300"},
             {"--seconds", "10000001"}, {"--seconds", "soon"}, {"--seconds"}, {"--screenshot", "a.png", "--at", "nan"},
             {"--screenshot", "a.png", "--at", "1e8"}, {"--at", "1"}, {"--seed", "-1"}, {"--seed", "99999999999"},
             {"--size", "10x10"}, {"--size", "720"}, {"--data-dir", ""}, {"--input", dir.string()},
             {"--scenario", (dir / "no-such-file.json").string()}, {"--unknown"}, {"stray"}}) {
        std::string err;
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_FALSE(Parse(args, &err)) << joined;
        EXPECT_NE(err.find("fifteen: "), std::string::npos) << joined << err;
        EXPECT_NE(err.find("Usage: fifteen"), std::string::npos) << joined;
    }
    EXPECT_TRUE(Parse({"--seconds", "10000000"})) << "1e7 itself is allowed";
}

TEST(Options, EveryOptionHasAHelpText) {
    const std::string usage = fifteen::app::Usage();
    for (const char* name : {"--headless", "--no-render", "--seconds", "--data-dir", "--seed", "--size", "--screenshot",
                             "--at", "--input", "--remote-config", "--scenario", "--help"}) {
        const auto at = usage.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        // Takes the text from the option's name to the end of the following line, so a description
        // may wrap once. If there is no second line break, substr stops at the end of the text.
        const auto line = usage.substr(at, usage.find('\n', usage.find('\n', at) + 1) - at);
        // For --at, four characters long, the piece must be longer than 34, so a bare name does
        // not pass.
        EXPECT_GT(line.size(), std::string(name).size() + 30) << name << ": " << line;
    }
}

}  // namespace
