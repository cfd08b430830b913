/*
 * Saves frames of the knife arena in the lobby, in play and after the chase, with one fixture
 * driving the game and the other rendering it.
 */
#include <gtest/gtest.h>

#include "tests/game/game09_counteract/CounteractFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::CounteractFixture;
using fifteen::testing::PanelScreenshotFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class CounteractScreenshotTest : public CounteractFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        CounteractFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        // Also runs after a skipped SetUp, and before the scene goes.
        TearDownRender();
        CounteractFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(CounteractScreenshotTest, StartPlayAndWin) {
    Boot();
    StepSeconds(1.0);
    Shoot("game09_start");
    TapButton("BtnStart");
    Step();
    ChaseFor(3);
    Shoot("game09_play");
    // Returns early once the play ends; the extra second lets the end scene develop.
    ChaseFor(40);
    StepSeconds(1.0);
    Shoot("game09_end_win");
}

}  // namespace
