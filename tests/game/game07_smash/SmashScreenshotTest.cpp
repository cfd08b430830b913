/*
 * Plays the smash scene to a few telling moments and saves a frame of each. The smash fixture
 * drives the game while the panel fixture renders, so both are set up and torn down together.
 */
#include <gtest/gtest.h>

#include "tests/game/game07_smash/SmashFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::SmashFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class SmashScreenshotTest : public SmashFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        SmashFixture::SetUp();
        // The skip returns from SetUp and keeps the test body from running, but TearDown still
        // follows.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        // Rendering goes first, in reverse order of SetUp, while the scene still exists.
        TearDownRender();
        SmashFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        // A frame of one flat colour counts 1 and fails.
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(SmashScreenshotTest, LobbyPlayAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game07_lobby");
    TapButton("BtnStart");
    StepSeconds(2.5);
    ASSERT_TRUE(Playing());
    Shoot("game07_play_open_holes");
    const int open = OpenHole();
    ASSERT_GE(open, 0);
    TapHole(open);
    StepSeconds(0.1);
    Shoot("game07_play_smash");
    SmashFor(30, 0.8);
    StepSeconds(0.5);
    Shoot("game07_end_win");
}

TEST_F(SmashScreenshotTest, TimeOutOffer) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 40);
    // Declines the offer, so the losing end is what gets drawn.
    Master()->GameOver();
    StepSeconds(1.0);
    Shoot("game07_end_lose");
}

}  // namespace
