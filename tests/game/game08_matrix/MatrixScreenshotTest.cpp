#include <gtest/gtest.h>

#include "tests/game/game08_matrix/MatrixFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::MatrixFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class MatrixScreenshotTest : public MatrixFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        MatrixFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        MatrixFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(MatrixScreenshotTest, LobbyRowsAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game08_lobby");
    TapButton("BtnStart");
    Step();
    JumpSafe();
    JumpSafe();
    ASSERT_TRUE(WaitForJump());
    Shoot("game08_play_revealed_row");
    while (Playing() && Board()._nextLine < Rows()) JumpSafe();
    // The jump onto the win spot, then the camera's flight round to face the winner.
    StepSeconds(2.4);
    Shoot("game08_end_win");
}

TEST_F(MatrixScreenshotTest, AFallThroughGlass) {
    BootAndStart();
    JumpSafe();
    ASSERT_TRUE(WaitForJump());
    Press(WrongShape());
    StepSeconds(Player()._delayJump + Player()._timeJump + 0.35);
    Shoot("game08_end_fall");
}

}  // namespace
