#include <gtest/gtest.h>

#include "tests/game/game11_wallclimb/WallClimbFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::WallClimbFixture;

// Offscreen frames of the climb at 9:16, reached by a player's taps and swipes, kept in the build's
// artefacts folder to look at.
class WallClimbScreenshotTest : public WallClimbFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        WallClimbFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        WallClimbFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(WallClimbScreenshotTest, StartCircleCrossAndWin) {
    Boot();
    StepSeconds(0.5);
    Shoot("game11_start");
    TapButton("BtnStart");
    Step();
    StepSeconds(0.5);
    Shoot("game11_play_hang");
    // A full flight from the start reaches the first stone: the cross.
    Flick();
    ASSERT_TRUE(StepUntil([] { return Player()._isFlyDown; }, 120));
    Step();
    ASSERT_TRUE(Marker()._xObject->activeSelf());
    Shoot("game11_play_cross");
    // Falling on, the circle shows under the stone; the tap sticks.
    ASSERT_TRUE(StepUntil([] { return Marker().IsCanStick(); }, 240));
    Step(2);
    ASSERT_TRUE(Marker()._oObject->activeSelf());
    Shoot("game11_play_circle");
    Tap(Finger());
    ClimbLikeAPlayer(Control().GameLevel().Time);
    StepSeconds(1.4);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    Shoot("game11_end_win");
    EXPECT_GT(fifteen::testing::ConfettiInView("WinFx"), 0) << "the win's confetti is in view";
}

TEST_F(WallClimbScreenshotTest, TheFall) {
    BootAndStart();
    Flick();
    ASSERT_TRUE(StepUntil([] { return Player()._isFlyDown; }, 120));
    Step();
    Tap(Finger());
    StepSeconds(0.3);
    Shoot("game11_play_glance");
    ASSERT_TRUE(StepUntil([] { return !Playing(); }, 600));
    StepSeconds(0.6);
    Shoot("game11_end_fall");
}

}  // namespace
