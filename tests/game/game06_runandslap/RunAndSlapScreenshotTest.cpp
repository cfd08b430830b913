/*
 * Plays the run and slap scene to its main moments and saves a frame of each: lobby, run, duel,
 * win and loss. Frames are stepped without drawing, and Shoot draws just the one it saves, then
 * checks that it is not blank.
 */
#include <gtest/gtest.h>

#include "tests/game/game06_runandslap/RunAndSlapFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::RunAndSlapFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class RunAndSlapScreenshotTest : public RunAndSlapFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        RunAndSlapFixture::SetUp();
        // The skip returns from SetUp here, so the next line never touches a missing renderer;
        // TearDown still runs.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        RunAndSlapFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(RunAndSlapScreenshotTest, LobbyRunDuelAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game06_lobby");
    TapButton("BtnStart");
    Step();
    // Long enough to be well into the run for the picture; ReachDuel then steers on from there.
    SteerToCandies(2.5);
    Shoot("game06_play_run");
    ASSERT_TRUE(ReachDuel());
    StepSeconds(0.4);
    Shoot("game06_play_duel");
    SlapFor(20, 3);
    StepSeconds(1.5);
    Shoot("game06_end_win");
}

TEST_F(RunAndSlapScreenshotTest, Loss) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 30);
    // Declines the offer, since the end of a lost game comes only after that.
    Master()->GameOver();
    StepSeconds(1.3);
    Shoot("game06_end_lose");
}

}  // namespace
