/*
 * Plays the run and slap scene from the start button to its outcome: won by steering and slapping,
 * lost on the track, or revived in the run or in the duel. Steering to the candies keeps health up
 * until the checkpoint, where the duel takes over and taps become slaps. A loss raises the revive
 * offer and leaves the state at playing until the offer is answered.
 */
#include <gtest/gtest.h>

#include "game/core/Static.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "tests/game/game06_runandslap/RunAndSlapFixture.h"

namespace {

using fifteen::testing::RunAndSlapFixture;

class RunAndSlapPlayTest : public RunAndSlapFixture {};

TEST_F(RunAndSlapPlayTest, ARunnerWhoTakesTheCandiesAndTapsThroughTheDuelWins) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ReachDuel()) << "health " << Player().CurrentHP();
    EXPECT_GT(Player().CurrentHP(), 0.5f);
    EXPECT_TRUE(Control()._nativeAdsContainer->activeSelf());
    // The camera stops following the runner once the duel begins.
    EXPECT_FALSE(Game6::CameraControl::I()->_isFollow);
    EXPECT_TRUE(Control().MyPanelInGame()->_tutFight->activeSelf());
    SlapFor(20, 3);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_LE(Enemy().CurrentHP(), 0.f);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

TEST_F(RunAndSlapPlayTest, ARunnerWhoDoesNotSteerLosesOnTheTrack) {
    BootAndStart();
    // The start health is at the warning's mark.
    EXPECT_TRUE(Control().MyPanelInGame()->_warning->activeSelf());
    RunUntil([this] { return revive->shows > 0; }, 30);
    ASSERT_EQ(revive->shows, 1);
    EXPECT_FALSE(Dueling());
    EXPECT_FALSE(Player().IsActive());
    EXPECT_FALSE(Movement()._isActive);
    // Nothing raises a second loss while the offer waits.
    StepSeconds(3);
    EXPECT_TRUE(Playing());
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
}

TEST_F(RunAndSlapPlayTest, AReviveInTheRunGoesOnWithHalfAHealthBarAndRunning) {
    BootAndStart();
    RunUntil([this] { return revive->shows > 0; }, 30);
    ASSERT_EQ(revive->shows, 1);
    // Kept to show later that the revived runner went on from here and was not put back at the
    // start.
    const float z = Player().transform()->position().z;
    revive->Accept();
    Step();
    EXPECT_NEAR(Player().CurrentHP(), 0.5f, 0.01f);
    EXPECT_TRUE(Movement()._isActive);
    EXPECT_TRUE(Control().FightStop);
    EXPECT_TRUE(AnimatorIn(*Player().character, "Run")) << "a revived runner runs, never glides idle";
    ASSERT_TRUE(ReachDuel());
    EXPECT_GT(Player().transform()->position().z, z + 10.f);
    // The flag set by a revive on the track must be cleared by the time the duel starts.
    EXPECT_FALSE(Control().FightStop);
}

TEST_F(RunAndSlapPlayTest, AReviveInTheDuelRestartsTheOpponentsSlaps) {
    BootAndStart();
    ASSERT_TRUE(ReachDuel());
    // No taps: the opponent slaps the player down.
    RunUntil([this] { return revive->shows > 0; }, 30);
    ASSERT_EQ(revive->shows, 1);
    StepSeconds(2);
    // A routine handle tests false once its routine has ended, so the revive has to start a new
    // one or the opponent would stand idle.
    EXPECT_FALSE(Enemy()._crFight) << "its routine ended with its final blow";
    EXPECT_TRUE(Playing());
    revive->Accept();
    Step();
    EXPECT_TRUE(Enemy()._crFight);
    EXPECT_FALSE(Control().FightStop);
    EXPECT_TRUE(Player()._playerFighting->IsActive());
    EXPECT_NEAR(Player().CurrentHP(), 0.5f, 0.01f);
    SlapFor(20, 3);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
}

TEST_F(RunAndSlapPlayTest, StartingTheFightAgainLeavesOneRoutineSlapping) {
    BootAndStart();
    ASSERT_TRUE(ReachDuel());
    // A copy of the handle still refers to the first routine after StartFight stores the new one,
    // which shows that the first was stopped and not left slapping alongside.
    const engine::RoutineHandle first = Enemy()._crFight;
    ASSERT_TRUE(first);
    Enemy().StartFight();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Enemy()._crFight);
}

TEST_F(RunAndSlapPlayTest, ABarKnocksTheRunnerBackFromItsContactAndHurts) {
    BootAndStart();
    // The first bar stands across the middle of the track.
    const float before = Player().CurrentHP();
    float z = Player().transform()->position().z;
    bool knocked = false;
    for (int f = 0; f < 600 && !knocked; ++f) {
        Step();
        const float now = Player().transform()->position().z;
        // The runner's z normally grows from frame to frame, so a drop of more than 0.05 within
        // one frame can only be the knock-back.
        knocked = now < z - 0.05f;
        z = now;
    }
    ASSERT_TRUE(knocked);
    StepSeconds(0.25);
    // Health also drains with time, so the check is for a loss of at least about 0.09 and not for
    // an exact value.
    EXPECT_LT(Player().CurrentHP(), before - 0.09f);
    EXPECT_GE(Vibrations(), 1);
}

}  // namespace
