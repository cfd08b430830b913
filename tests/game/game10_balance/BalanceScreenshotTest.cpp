/*
 * Plays the balance scene to chosen moments and saves a rendered frame of each. The game fixture
 * supplies the taps and time steps, and the render fixture supplies the offscreen context and the
 * picture checks. Rendering is set up after the game and torn down before it.
 */
#include <gtest/gtest.h>

#include "tests/game/game10_balance/BalanceFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::BalanceFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class BalanceScreenshotTest : public BalanceFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        // GTEST_SKIP returns from SetUp, so the renderer is not touched without a context;
        // TearDown still runs after a skip.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        BalanceFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        // A frame needs at least 21 distinct colours to pass.
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(BalanceScreenshotTest, StartWalkAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game10_start");
    TapButton("BtnStart");
    Step();
    TapTheBrightSide(5, 5);
    Shoot("game10_play_walk");
    TapTheBrightSide(40, 5);
    StepSeconds(1.5);
    Shoot("game10_end_win");
}

TEST_F(BalanceScreenshotTest, TheFall) {
    BootAndStart();
    RunUntil([] { return !Player()._isActive; }, 40);
    StepSeconds(1.2);
    Shoot("game10_play_fall");
}

}  // namespace
