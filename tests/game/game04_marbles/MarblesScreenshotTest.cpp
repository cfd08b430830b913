/*
 * Plays the marbles scene to its telling moments and saves a picture of each. The scene is stepped
 * without drawing, and Shoot renders one frame on demand, checks that it isn't blank and saves it.
 * Without a graphics context the tests are skipped.
 */
#include <gtest/gtest.h>

#include "tests/game/game04_marbles/MarblesFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::MarblesFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class MarblesScreenshotTest : public MarblesFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        MarblesFixture::SetUp();
        // Skipping here keeps the test body from running, but TearDown still runs, so
        // TearDownRender is reached without a context as well.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: rendering goes before the scene's fixture.
        TearDownRender();
        MarblesFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        // A frame of bare background has few colours; more than 20 means something was drawn.
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(MarblesScreenshotTest, IntroAndTheFirstSwipe) {
    Boot();
    StepSeconds(1.0);
    Shoot("game04_intro");
    TapStart();
    StepSeconds(0.5);
    Shoot("game04_play_ready");
    // Mid-swipe: the finger held above the ball.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 from = Input().ballRegion->screenPosition();
    // Held at 0.6 of the way, 336 of 560 logical pixels, then lifted at the full distance below.
    DragAndHold(from, from + kFirmSwipe * (0.6f * Input().ScaleFactor()), 6);
    Shoot("game04_play_swipe");
    TouchUp(from + kFirmSwipe * Input().ScaleFactor());
    StepSeconds(0.45);
    Shoot("game04_play_ball_flying");
    RunUntil([] { return Control().PlayerBallInGoal > 0; }, 6);
    ASSERT_EQ(Control().PlayerBallInGoal, 1);
    StepSeconds(0.3);
    Shoot("game04_play_ball_in_hole");
}

TEST_F(MarblesScreenshotTest, WinAndLose) {
    BootAndStart();
    PlaySet([](int) { return kFirmSwipe; }, 3);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    StepSeconds(1.5);
    Shoot("game04_end_win");
    EXPECT_GT(fifteen::testing::ConfettiInView("WinFx"), 0) << "the win's confetti is in view";
}

TEST_F(MarblesScreenshotTest, Lose) {
    BootAndStart();
    PlaySet([](int) { return engine::Vector2{0, 250}; }, 3);
    ASSERT_EQ(revive->shows, 1);
    Master()->GameOver();
    StepSeconds(1.6);
    Shoot("game04_end_lose");
}

}  // namespace
