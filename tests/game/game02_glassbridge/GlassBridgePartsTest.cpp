/*
 * Builds single bridge components in otherwise bare scenes and gives them missing or bad data: no
 * rows, no glasses, no bridges, or a clock below one second. Each must answer with null, zero or a
 * fallback value, and the missing parts must also be logged as errors. LoadScene runs a builder
 * that hands the new component back through a captured pointer, and the test then calls it
 * directly.
 */
#include <gtest/gtest.h>

#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/GameLevel.h"
#include "game/minigames/game02_glassbridge/Step.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using engine::GameObject;
using fifteen::testing::CoreFixture;

// The bridge's pieces on their own, with bad values a scene could carry.
class GlassBridgePartsTest : public CoreFixture {};

TEST_F(GlassBridgePartsTest, ABridgeWithoutRowsOrARowWithoutGlassesIsLoggedNeverIndexed) {
    Game2::GameLevel* level = nullptr;
    Game2::Step* empty = nullptr;
    LoadScene([&](engine::Scene& s) {
        level = GameObject::Create("Level", s)->AddComponent<Game2::GameLevel>();
        empty = GameObject::Create("Row", s)->AddComponent<Game2::Step>();
    });
    EXPECT_EQ(level->StepCount(), 0);
    EXPECT_EQ(level->NumberLane(), 0);
    EXPECT_EQ(level->StepAt(0), nullptr);
    EXPECT_EQ(level->StepAt(-1), nullptr);
    empty->ShowTrueMove();
    EXPECT_EQ(empty->RandomStepObject(), nullptr);
    EXPECT_EQ(empty->TrueStepObject(), nullptr);
    // Two errors is the total over all the calls above, so a lookup that starts or stops logging
    // changes it.
    EXPECT_EQ(errorCount(), 2);
}

TEST_F(GlassBridgePartsTest, AClockBelowOneSecondIsRefused) {
    struct Case {
        int stored, used;
    };
    Game2::GameLevel* level = nullptr;
    LoadScene(
        [&](engine::Scene& s) { level = GameObject::Create("Level", s)->AddComponent<Game2::GameLevel>(); });
    // One second is the lowest value kept: 1 stays 1, while 0 and -5 both give kFallbackTime.
    for (const Case c : {Case{30, 30}, Case{1, 1}, Case{0, Game2::GameLevel::kFallbackTime},
                         Case{-5, Game2::GameLevel::kFallbackTime}}) {
        level->_totalTime = c.stored;
        EXPECT_EQ(level->TotalTime(), c.used) << c.stored;
    }
}

TEST_F(GlassBridgePartsTest, AControllerWithoutBridgesLogsAndPlaysNothing) {
    Game2::Game2Control* control = nullptr;
    LoadScene([&](engine::Scene& s) {
        control = GameObject::Create("Game2Control", s)->AddComponent<Game2::Game2Control>();
    });
    // The calls go in the order of a play, from setup through opening and closing rows to breaking
    // them, and none may assume a current bridge.
    control->OnInit();
    control->ActiveStep(true);
    control->DeActiveStep();
    control->BreakAll();
    EXPECT_EQ(control->GetGameLevel(), nullptr);
    EXPECT_GE(errorCount(), 1);
}

}  // namespace
