#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/window/WindowSession.h"

namespace fifteen::testing {
namespace {

namespace fs = std::filesystem;

// One thing a player does, or waits for, in the window. Positions are the 1080x1920 reference, from
// the top-left.
struct Step {
    enum class Kind { WaitLog, Click, Drag, Pause, Grab };
    Kind kind;
    std::string text;  // the log line waited for, or the grab's name
    int count = 1;
    float x = 0, y = 0, toX = 0, toY = 0;
    double seconds = 0, hold = 0;
};

Step WaitFor(std::string text, int count = 1, double timeout = 40) {
    return {Step::Kind::WaitLog, std::move(text), count, 0, 0, 0, 0, timeout, 0};
}
Step Click(float x, float y) {
    return {Step::Kind::Click, "", 1, x, y};
}
Step Drag(float x, float y, float toX, float toY, double seconds, double hold) {
    return {Step::Kind::Drag, "", 1, x, y, toX, toY, seconds, hold};
}
Step Pause(double seconds) {
    return {Step::Kind::Pause, "", 1, 0, 0, 0, 0, seconds};
}
// Grabs the window; the grab must be drawn and differ from the loading screen.
Step Grab(std::string name) {
    return {Step::Kind::Grab, std::move(name)};
}

// Every scene's game master logs this when the scene starts: the loading scene is the first.
constexpr const char* kSceneStarted = "Info : Init Game";
// After a scene starts the overlay fades out and lifts its touch block.
const Step kSettle = Pause(1.5);

// The lobby drawn, START pressed and play begun, the player's inputs, then the level drawn in play.
std::vector<Step> Started(std::vector<Step> inputs) {
    std::vector<Step> steps{WaitFor(kSceneStarted, 2), kSettle, Grab("lobby"), Click(540, 930),  // START
                            WaitFor("Info : Start Game")};
    steps.insert(steps.end(), inputs.begin(), inputs.end());
    steps.push_back(Grab("play"));
    return steps;
}

struct WindowRun {
    const char* name;
    const char* levels;  // the remote level list
    std::vector<Step> steps;
};

// A mini-game adds its run here: the level list that starts on it and what a player does.
const WindowRun kRuns[] = {
    {"RedGreenLight_LostThenRetried",
     "[2]",
     {WaitFor(kSceneStarted, 2), kSettle, Grab("lobby"), Click(540, 900),  // TAP TO PLAY, above the bottom ad zone
      WaitFor("Info : Start Game"),
      Drag(540, 900, 540, 650, 0.5, 9),  // the stick, held forward through a red light
      Grab("play"), WaitFor("Revive offer"), Pause(0.8), Click(540, 872),    // NO, THANKS, above the strip
      WaitFor(kSceneStarted, 3), kSettle, Grab("result"), Click(540, 1745),  // RETRY
      WaitFor(kSceneStarted, 4), kSettle, Grab("back")}},
    {"TugOfWar_LostThenRetried",
     "[6]",
     {WaitFor(kSceneStarted, 2), kSettle, Grab("lobby"), Click(540, 930),  // START
      WaitFor("Info : Start Game"), Pause(1), Grab("play"), WaitFor("Revive offer"), Pause(0.8),
      Click(540, 872),                                                       // NO, THANKS, above the strip
      WaitFor(kSceneStarted, 3), kSettle, Grab("result"), Click(540, 1745),  // RETRY
      WaitFor(kSceneStarted, 4), kSettle, Grab("back")}},
    // The other mini-games: START, a few of the player's own inputs, and the level drawn in play. In play
    // the game lives above the bottom ad zone's strip (X11 y below 1020 at 1080x1920).
    {"GlassBridge_Jumps", "[3]", Started({Pause(2), Click(360, 900), Pause(1.2), Click(720, 900), Pause(0.5)})},
    {"Dalgona_ChoosesATinAndCuts", "[4]",
     Started({Pause(2.5), Click(540, 510), Pause(2), Drag(540, 510, 560, 530, 0.3, 1.5)})},
    {"Marbles_Throws", "[5]", Started({Pause(1.5), Drag(540, 770, 540, 420, 0.15, 0), Pause(1)})},
    {"RunAndSlap_Runs", "[7]", Started({Drag(540, 700, 540, 450, 0.4, 2)})},
    {"Smash_Smashes", "[8]", Started({Pause(1), Click(540, 960), Pause(0.4), Click(400, 1100), Pause(0.4)})},
    {"Matrix_Guesses", "[9]", Started({Pause(1.5), Click(540, 760), Pause(1.5), Click(220, 760)})},
    {"Counteract_Steers", "[10]", Started({Drag(540, 700, 700, 500, 0.4, 2)})},
    {"Balance_Taps", "[11]", Started({Pause(0.5), Click(210, 770), Pause(0.4), Click(870, 770), Pause(0.4)})},
    {"WallClimb_FlingsAndSticks", "[12]",
     Started({Pause(1), Drag(540, 800, 540, 1300, 0.15, 0), Pause(0.6), Click(540, 900), Pause(0.5)})},
    {"Escape_Steers", "[13]", Started({Drag(540, 700, 540, 450, 0.4, 2)})},
    {"Runaway_Runs", "[14]", Started({Drag(540, 700, 620, 600, 0.4, 2)})},
    {"HideAndSeek_Scatters", "[15]", Started({Pause(1), Drag(540, 700, 700, 500, 0.4, 2)})},
    {"Mingle_Walks", "[16]", Started({Pause(1), Drag(540, 700, 540, 500, 0.4, 2)})},
};

class WindowPlayTest : public ::testing::TestWithParam<WindowRun> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("fifteen-window-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
    }
    // FIFTEEN_KEEP_WINDOW_GRABS keeps the grabs (PNG beside each XWD) of a passing run too.
    void TearDown() override {
        if (!HasFailure() && !std::getenv("FIFTEEN_KEEP_WINDOW_GRABS")) fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_P(WindowPlayTest, APlayerPlaysInARealWindow) {
    const WindowRun& run = GetParam();
    WindowSession session(dir);
    std::string why;
    if (!session.StartDisplay(&why)) GTEST_SKIP() << why;

    // No app-open ad over the first lobby: the runs start there.
    std::ofstream(dir / "remote.json") << R"({"list_level_index": ")" << run.levels
                                       << R"(", "open_ad_on_off": "false"})";
    // Short ads keep the run short. The bottom ad zone holds the native banner's strip alone (no medium
    // rectangle fills), which leaves the result scene's buttons free.
    std::ofstream(dir / "scenario.json") << R"({"max": {"interstitial": {"ad_seconds": 1}, "rewarded": {"ad_seconds": 1},
                                                "mrec": {"fill": false}}})";
    ASSERT_TRUE(session.StartGame({"--seed", "11", "--remote-config", (dir / "remote.json").string(),
                                   "--scenario", (dir / "scenario.json").string(), "--seconds", "240"},
                                  &why))
        << why;
    // A loaded machine (or a sanitizer build) may take a while to draw its first frame: wait for it,
    // while the loading scene still runs, since later grabs are judged against it.
    std::optional<XwdImage> loading;
    for (int tries = 0; !loading && tries < 240; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const bool lobbyStarted = session.CountInLog(kSceneStarted) >= 2;
        auto shot = session.Grab("loading", &why);
        ASSERT_TRUE(shot) << why;
        if (shot->DistinctColours() > 4u) loading = std::move(shot);
        if (lobbyStarted) break;
    }
    ASSERT_TRUE(loading) << "the loading screen was never drawn while the loading scene ran";

    for (const Step& step : run.steps) {
        switch (step.kind) {
            case Step::Kind::WaitLog:
                ASSERT_TRUE(session.WaitForLog(step.text, step.count, step.seconds))
                    << "never saw \"" << step.text << "\" " << step.count << " times; the log:\n"
                    << session.Log();
                break;
            case Step::Kind::Click:
                session.Click(step.x, step.y);
                break;
            case Step::Kind::Drag:
                session.Drag(step.x, step.y, step.toX, step.toY, step.seconds, step.hold);
                break;
            case Step::Kind::Pause:
                std::this_thread::sleep_for(std::chrono::duration<double>(step.seconds));
                break;
            case Step::Kind::Grab: {
                auto shot = session.Grab(step.text, &why);
                const auto drawn = [&] {
                    return shot->DistinctColours() > 8u && shot->DifferentShare(*loading) > 0.2;
                };
                // A loaded machine (or a sanitizer build) may still be fading the scene in: wait for it,
                // then for the fade's end and the touch block's lift before the next click.
                bool waited = false;
                for (int tries = 0; shot && !drawn() && tries < 120; ++tries, waited = true) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    shot = session.Grab(step.text, &why);
                }
                if (shot && waited) {
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                    shot = session.Grab(step.text, &why);
                }
                ASSERT_TRUE(shot) << why;
                EXPECT_GT(shot->DistinctColours(), 8u) << step.text << " is blank";
                EXPECT_GT(shot->DifferentShare(*loading), 0.2)
                    << step.text << " looks like the loading screen";
                break;
            }
        }
    }
    EXPECT_EQ(session.StopGame(), 0) << session.Log();
    EXPECT_EQ(session.CountInLog("Error : "), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Runs, WindowPlayTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<WindowRun>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fifteen::testing
