/*
 * Steers the escape scene to chosen moments and saves a frame of each, failing frames with too few
 * colours. The fixture joins the play helpers to an offscreen renderer, and its tests are skipped
 * where no graphics context can be made.
 */
#include <gtest/gtest.h>

#include "tests/game/game12_escape/EscapeFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::EscapeFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class EscapeScreenshotTest : public EscapeFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        EscapeFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        // Frames are drawn on request in Shoot, so the many steps between pictures need no
        // drawing.
        renderer_->drawing = false;
    }
    void TearDown() override {
        // Reverse of the set-up order: the renderer goes before the scene it draws.
        TearDownRender();
        EscapeFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(EscapeScreenshotTest, LobbyPlayAndTheVanClosing) {
    Boot();
    StepSeconds(1.0);
    Shoot("game12_start");
    TapButton("BtnStart");
    StepSeconds(0.5);
    SteerTo(-4.9f, 4.6f);
    SteerTo(0.f, 5.6f);
    SteerTo(4.9f, 6.0f);
    SteerTo(-2.f, 6.4f);
    Release();
    Shoot("game12_play_cones");
    SteerTo(-5.6f, 7.2f, 10);
    // Waits until the guard walks right and is past x = -1, which puts the left wall behind it for
    // the next leg.
    WaitFor([] { return Faces(Guard("Guard1"), 1, 0) && Guard("Guard1").transform()->position().x > -1.f; },
            10);
    SteerTo(-5.7f, 11.6f);
    Release();
    Shoot("game12_play_floor");
    SteerTo(-5.3f, 13.7f);
    SteerTo(-4.5f, 14.2f);
    Release();
    StepSeconds(0.3);
    Shoot("game12_play_floor_off");
}

TEST_F(EscapeScreenshotTest, TheVanClosing) {
    BootAndStart();
    PlayCarefully();
    // Three entries put the picture in the middle of the boarding, before the win.
    ASSERT_TRUE(StepUntil([] { return Van().Entered() >= 3; }, 300));
    Shoot("game12_end_van");
    ASSERT_TRUE(StepUntil([] { return Master()->TypeStateGame() == TypeStateGame::GameWin; }, 600));
    StepSeconds(0.6);
    Shoot("game12_end_closed");
}

}  // namespace
