/*
 * Plays the crowd runner from its lobby to the end of the fight, and a second run up to the first
 * duel, saving a picture at chosen moments. Each shot waits on a game condition or a short delay,
 * then Shoot draws one frame, checks that it isn't blank and saves it. Rendering is set up after
 * the game fixture and torn down before it.
 */
#include <gtest/gtest.h>

#include "tests/game/game13_runaway/RunawayFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::RunawayFixture;

// Offscreen frames of the scene at 9:16, kept in the build's artefacts folder to look at.
class RunawayScreenshotTest : public RunawayFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        RunawayFixture::SetUp();
        // The skip returns from SetUp at once, so the renderer isn't touched without a context;
        // TearDown still runs after a skip.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        renderer_->drawing = false;
    }
    void TearDown() override {
        TearDownRender();
        RunawayFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(RunawayScreenshotTest, LobbyRunJumpDuelAndTheFight) {
    Boot();
    StepSeconds(1.0);
    Shoot("game13_start");
    TapButton("BtnStart");
    Step();
    Run(
        CarefulLane, 40, [] { return FrontZ() > 14.f; }, CarefulWait);
    Shoot("game13_play_crowd");
    Run(
        CarefulLane, 40, [] { return FrontZ() > T::kPadZ + 4.f; }, CarefulWait);
    Shoot("game13_play_jump");
    Run(
        CarefulLane, 40, [] { return Final().isActived; }, CarefulWait);
    StepSeconds(2.5);
    Shoot("game13_end_gather");
    StepSeconds(2.5);
    Shoot("game13_end_fighting");
    // The result is ignored, so the last picture is taken even when the limit runs out first.
    StepUntil([] { return !Playing(); }, 60 * 20);
    StepSeconds(1.5);
    Shoot("game13_end_fight");
}

TEST_F(RunawayScreenshotTest, AKnifeEnemyTakesAMemberIntoADuel) {
    BootAndStart();
    // Straight down the middle: the first enemy sees the crowd.
    Run([](float) { return 0.f; }, 40,
        [] {
            for (auto* e : engine::Object::FindObjectsOfType<Game13::EnemyFightForward>())
                if (e->isFoundMember) return true;
            return false;
        });
    StepSeconds(0.3);
    Shoot("game13_play_duel");
}

}  // namespace
