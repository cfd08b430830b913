#include <gtest/gtest.h>

#include "tests/game/game02_glassbridge/GlassBridgeFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::GlassBridgeFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class GlassBridgeScreenshotTest : public GlassBridgeFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        GlassBridgeFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        GlassBridgeFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(GlassBridgeScreenshotTest, Intro) {
    Boot();
    StepSeconds(1.0);
    Shoot("game02_intro");
}

TEST_F(GlassBridgeScreenshotTest, RevealJumpAndWin) {
    SetLevelCounter(1);
    BootAndStart();
    StepSeconds(0.8);
    Shoot("game02_reveal");
    WaitForReveal();
    StepSeconds(0.4);
    Shoot("game02_play_first_row");
    TapGlass(TrueGlass(0));
    StepSeconds(0.45);
    Shoot("game02_play_jump");
    ASSERT_TRUE(WinByTaps(1));
    StepSeconds(1.0);
    Shoot("game02_end_win");
    // A second on, only the burst's stragglers are left in view, a few or more as the particles' seed
    // falls: some, not none.
    EXPECT_GT(fifteen::testing::ConfettiInView("WinFx"), 0) << "the win's confetti is in view";
}

TEST_F(GlassBridgeScreenshotTest, FallOnAWrongGlass) {
    StartAndReveal();
    StopBots();
    ASSERT_TRUE(CrossByTaps(0, 2));
    ASSERT_TRUE(RunUntil([] { return Row(2)->IsCanJump() && Player()._isCanJump; }, 5) < 5);
    TapGlass(WrongGlass(2));
    StepSeconds(1.2);
    Shoot("game02_end_fall");
}

}  // namespace
