#include <gtest/gtest.h>

#include "tests/game/game03_dalgona/DalgonaFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::DalgonaFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, reached by a player's taps and holds, kept in the build's
// artefacts folder to look at.
class DalgonaScreenshotTest : public DalgonaFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        DalgonaFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        DalgonaFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(DalgonaScreenshotTest, IntroFlightAndTins) {
    Boot();
    StepSeconds(0.5);
    Shoot("game03_lobby");
    TapStart();
    StepSeconds(1.2);
    Shoot("game03_intro_flight");
    RunUntil([] { return Player()._isActive; }, 6);
    StepSeconds(T::kPoseTime + 0.1);
    ASSERT_TRUE(TutorialShown());
    Shoot("game03_choose_tin");
}

TEST_F(DalgonaScreenshotTest, TracingTheWarningAndTheWin) {
    Boot();
    PlayToNeedle();
    Shoot("game03_needle_waiting");
    TouchDown(ScreenMiddle());
    RunUntil([] { return WarningShown(); }, 10);
    StepSeconds(0.2);
    ASSERT_TRUE(WarningShown());
    Shoot("game03_needle_warning");
    TouchUp(ScreenMiddle());
    TraceCarefully(0.2, 60);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    StepSeconds(1.2);
    Shoot("game03_end_win");
    // A second on, only the burst's stragglers are left in view, a few or more as the particles' seed
    // falls: some, not none.
    EXPECT_GT(fifteen::testing::ConfettiInView("WinFx"), 0) << "the win's confetti is in view";
}

TEST_F(DalgonaScreenshotTest, ACrackGetsThePlayerShot) {
    Boot();
    PlayToNeedle();
    Hold(20, [] { return !Needle()._isActive && !Needle()._isWaitToActive; });
    StepSeconds(0.3);
    Shoot("game03_crack");
    StepSeconds(1.6);
    Shoot("game03_end_shot");
}

}  // namespace
