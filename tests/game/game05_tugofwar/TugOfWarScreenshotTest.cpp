#include <gtest/gtest.h>

#include "tests/game/game05_tugofwar/TugOfWarFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::TugOfWarFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class TugOfWarScreenshotTest : public TugOfWarFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        TugOfWarFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        // Only the frames kept are drawn, so a long match stays quick.
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        TugOfWarFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(TugOfWarScreenshotTest, Intro) {
    Boot();
    StepSeconds(1.0);
    Shoot("game05_intro");
}

TEST_F(TugOfWarScreenshotTest, PlayInAndOutOfTheBand) {
    BootAndStart();
    // Without taps the power sinks below the band: the warning blinks (on during the first half second).
    StepSeconds(1.2);
    ASSERT_FALSE(Player().IsInBand());
    ASSERT_TRUE(WarningShown());
    Shoot("game05_play_out_of_band");
    TapFor(7, 5);
    ASSERT_TRUE(Player().IsInBand());
    Shoot("game05_play_in_band");
}

TEST_F(TugOfWarScreenshotTest, WinAndLoss) {
    BootAndStart();
    TapFor(40, 5, [] { return !Playing(); });
    StepSeconds(1.0);
    Shoot("game05_end_win");
    EXPECT_GT(fifteen::testing::ConfettiInView("WinFx"), 0) << "the win's confetti is in view";
}

TEST_F(TugOfWarScreenshotTest, Loss) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 30);
    Master()->GameOver();
    StepSeconds(1.2);
    Shoot("game05_end_lose");
}

}  // namespace
