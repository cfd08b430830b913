/*
 * Plays the red light, green light game with drawing switched off and keeps single frames from its
 * intro, green and red phases, win, shooting, revive offer and other two maps. The game steps on
 * undrawn until a wanted moment; Shot then draws one step, saves it and checks that it isn't
 * blank. Moments that show in the game's state are waited for by condition, and fixed seconds then
 * move an animation to the point worth seeing.
 */
#include <gtest/gtest.h>

#include "tests/game/game01_redgreenlight/RedGreenLightFixture.h"
#include "tests/game/minigames/ConfettiInView.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::RedGreenLightFixture;

// Frames of the field to look at, kept in the build's artefacts folder.
class RedGreenLightScreenshotTest : public RedGreenLightFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        RedGreenLightFixture::SetUp();
        // A skip here still runs TearDown, so both teardowns are also reached when no rendering
        // was set up.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        RedGreenLightFixture::TearDown();
    }
    // Only the frames kept are drawn.
    void Shot(const std::string& name) {
        renderer_->drawing = true;
        // The frame is drawn by a real step, so each Shot also moves the game on by one step.
        Step();
        renderer_->drawing = false;
        EXPECT_FALSE(Save(name).empty()) << name;
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
    }
};

TEST_F(RedGreenLightScreenshotTest, IntroPlayOnGreenAndRedAndTheEnd) {
    Boot();
    StepSeconds(0.5);
    Shot("game01_intro");

    Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
    StepSeconds(0.6);
    Shot("game01_intro_blend");  // half way to the play camera, the doll turning away
    ASSERT_TRUE(StepUntil([] { return Player()->IsGameRun; }, 120));
    ASSERT_TRUE(Run([] { return Green(); }, [] { return Doll()->animcor; }, 10));
    Shot("game01_play_green_end");
    ASSERT_TRUE(StepUntil([] { return Doll()->isStartCountDie; }, 60));
    StepSeconds(1.95);  // the doll faces the field and the warning is in its lit half
    Shot("game01_play_red");
    // Waits out the rest of the red phase without running, then stops once the player is moving on
    // green.
    ASSERT_TRUE(Run([] { return Green(); }, [] { return Green() && Player()->isMoving; }, 10));
    StepSeconds(1.0);
    Shot("game01_play_green");

    ASSERT_TRUE(Run([] { return Green(); }, [] { return Player()->isWin; }, 50));
    StepSeconds(0.5);
    EXPECT_GT(fifteen::testing::ConfettiInView("wineffet"), 0) << "the win's confetti is in view";
    StepSeconds(2.0);
    Shot("game01_end_win");
}

TEST_F(RedGreenLightScreenshotTest, ShotOnRedAndTheReviveOffer) {
    Boot();
    TapToPlay();
    ASSERT_TRUE(Run([] { return Green(); }, [] { return Doll()->isStartCountDie; }, 10));
    // Running is allowed on any colour here, so that the player is caught moving on red.
    Run([] { return true; }, [] { return Player()->isDie; }, 3);
    StepSeconds(1.0);
    Shot("game01_end_shot");
    ASSERT_TRUE(StepUntil([] { return Offer()->IsCounting(); }, 300));
    StepSeconds(0.6);
    Shot("game01_end_revive_offer");
}

// The other two maps, seen as play begins on each.
TEST_F(RedGreenLightScreenshotTest, TheOtherMaps) {
    for (int map : {1, 2}) {
        // Both values must be stored before Boot, which picks the map: count 1 with no win gives
        // map 1, and count 2 with one win gives map 2.
        engine::Prefs::SetInt(Game1Keys::kCountPlay, map);
        engine::Prefs::SetInt(Game1Keys::kWinGame1, map == 2 ? 1 : 0);
        Boot();
        ASSERT_EQ(LoadedMap(), map);
        TapToPlay();
        StepSeconds(1.5);
        Shot(std::string("game01_map_") + (map == 1 ? "meadow" : "winter"));
    }
}

}  // namespace
