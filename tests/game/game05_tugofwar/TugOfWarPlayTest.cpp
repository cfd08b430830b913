/*
 * Plays whole matches of the tug of war in the running scene and checks how they end: by the rope
 * reaching an end, by the clock, or through the revive offer. The rope's z keeps the score,
 * falling as the player wins and rising as the opponents do. A test boots through the fixture, may
 * overwrite fields of the player or the control to isolate one rule, then steps frames or taps. A
 * first loss only raises the offer and leaves the state at playing. The final state comes when the
 * offer is declined or runs out, or with the next loss after a revive.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/core/Static.h"
#include "game/minigames/game05_tugofwar/CameraControl.h"
#include "tests/game/game05_tugofwar/TugOfWarFixture.h"

namespace {

using fifteen::testing::TugOfWarFixture;
using Game5::Game5Character;
using Game5::PlayerControl;
using Game5::TugOfWarTuning;

class TugOfWarPlayTest : public TugOfWarFixture {
protected:
    // Plays without a tap until the rope reaches the opponents' end and the revive offer opens.
    void LoseByTheRope() {
        // The wait also returns when its 30 seconds run out, so the count is asserted afterwards.
        // A failed ASSERT leaves only this helper, and the calling test would still run on.
        RunUntil([this] { return revive->shows > 0; }, 30);
        ASSERT_EQ(revive->shows, 1);
    }
};

TEST_F(TugOfWarPlayTest, SteadyTappingWinsAtTheRopeEnd) {
    BootAndStart();
    TapFor(40, 5, [] { return !Playing(); });
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    // The player's end lies at negative z, and the last frame may carry the rope a little past it.
    EXPECT_LE(RopeZ(), -PlayerControl::kRopeEnd);
    EXPECT_GT(Control()._timePlay, 10.f);
    EXPECT_EQ(platform::Journal::Count("Haptics", "PlayPreset"), Vibrations());
    EXPECT_TRUE(Game5::CameraControl::I()->transform()->GetChild(0)->gameObject()->activeSelf());

    // Four player members beat the first four opponents; the fifth stays standing.
    StepSeconds(0.3);
    const auto& enemies = Control()._enemyTeams;
    ASSERT_EQ(enemies.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Limp(enemies[static_cast<std::size_t>(i)].get())) << i;
    EXPECT_FALSE(Limp(enemies[4].get()));
    EXPECT_FALSE(enemies[4]->_isOut);
    for (const auto& member : Control()._playerTeams) EXPECT_FALSE(Limp(member.get()));
    EXPECT_FALSE(Control()._mainRope->activeSelf());
    EXPECT_TRUE(Control()._breakRope->activeSelf());
    EXPECT_FALSE(Player()._isActive);
    // The end hides the warning only: the bar and the clock stay on screen.
    EXPECT_FALSE(WarningShown());
    EXPECT_TRUE(Control().MyPanelInGame()->gameObject()->activeInHierarchy());

    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    // The result is held in a static, so it can still be read once the play scene has given way to
    // the result scene.
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

TEST_F(TugOfWarPlayTest, TheSliderFollowsThePowerAndTheCameraTheRope) {
    BootAndStart();
    TapFor(8, 5);
    // The tapping has to leave the power inside the band, or the two checks below would compare a
    // rope that is being lost.
    ASSERT_TRUE(Player().IsInBand());
    EXPECT_NEAR(Control().MyPanelInGame()->UIPowerBar2()->_slider->value(), Player()._currentPower, 0.1f);
    auto* camera = Game5::CameraControl::I();
    // The camera keeps its z offset from the rope; the tolerance leaves room for it to trail the
    // movement.
    EXPECT_NEAR(camera->transform()->position().z - RopeZ(), camera->_offset.z, 0.2f);
}

TEST_F(TugOfWarPlayTest, NoTappingLosesAtTheRopeEndAndTheFrontMembersFall) {
    BootAndStart();
    const double took = RunUntil([this] { return revive->shows > 0; }, 30);
    // Without taps the rope drifts from z 0 at the constant drag speed, so the time to the end is
    // simply distance over speed.
    EXPECT_NEAR(took, PlayerControl::kRopeEnd / TugOfWarTuning::kSpeedMoveDrag, 0.2);
    EXPECT_GE(RopeZ(), PlayerControl::kRopeEnd);
    // An open offer leaves the state at playing and switches off the player control alone.
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Player()._isActive);
    EXPECT_FLOAT_EQ(Player()._currentPower, 0.f);
    EXPECT_TRUE(WarningShown());
    // So many calls in one loss mean that the haptics repeat during the drag and do not fire just
    // once.
    EXPECT_GT(platform::Journal::Count("Haptics", "PlayPreset"), 600);

    // The front members were dragged over the edge: they fell and no longer move with the team.
    const auto& players = Control()._playerTeams;
    EXPECT_TRUE(players[0]->_isFall);
    EXPECT_TRUE(players[0]->_isOut);
    EXPECT_EQ(players[0]->transform()->parent(), Control().transform());
    EXPECT_TRUE(Limp(players[0].get()));
    // The fourth member still stands on the ground: falling is decided member by member, and the
    // team goes down together only after the final loss below.
    EXPECT_FALSE(players[3]->_isFall);
    EXPECT_GE(Plays("Fx_Scream"), 1);

    // The player declines: the loss is final and the whole team goes down.
    Master()->GameOver();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    StepSeconds(0.6);
    for (const auto& member : players) EXPECT_TRUE(Limp(member.get()));
    for (const auto& member : Control()._enemyTeams) EXPECT_FALSE(Limp(member.get()));
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
}

// Where the rope lies when the time runs out, and whether that place wins.
struct ClockCase {
    float ropeZ;
    bool wins;
};

class TugOfWarClockTest : public TugOfWarPlayTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TugOfWarClockTest, TheRopesSideDecidesWhenTheClockRunsOut) {
    BootAndStart();
    // With no drag and no taps the rope stays exactly where the next line puts it, so the
    // parameter alone decides the result.
    Player()._speedMoveDrag = 0.f;
    Player()._ropeModel->SetPosition({0, TugOfWarTuning::kRopeHeight, GetParam().ropeZ});
    // The steps stop 0.1 s before this limit and then 0.1 s after it, so the rounding of frames
    // cannot blur which side is tested.
    Control()._totalTime = 2.f;
    StepSeconds(1.9);
    ASSERT_TRUE(Playing());
    StepSeconds(0.2);
    EXPECT_EQ(Clock(), "00:00");
    if (GetParam().wins) {
        EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
        EXPECT_EQ(revive->shows, 0);
    } else {
        // Running out of time is treated like a loss by the rope: the first one opens the offer
        // and does not end the game.
        EXPECT_TRUE(Playing());
        EXPECT_EQ(revive->shows, 1);
        EXPECT_FALSE(Player()._isActive);
    }
}

// Zero is the boundary case: a rope exactly in the middle loses, and it must be on the player's
// side to win.
INSTANTIATE_TEST_SUITE_P(Sides, TugOfWarClockTest, ::testing::Values(ClockCase{-0.1f, true}, ClockCase{0.f, false}));

TEST_F(TugOfWarPlayTest, AReviveStrengthensTheTapAndPullsTheRopeBack) {
    BootAndStart();
    LoseByTheRope();
    // Read before the revive, because accepting it raises the gain at once and moves the rope and
    // the clock in the frames that follow.
    const float z = RopeZ(), gain = Player()._speedUpPower, played = Control()._timePlay;
    revive->Accept();
    EXPECT_FLOAT_EQ(Player()._speedUpPower, gain * PlayerControl::kReviveGain);
    // The player control stays off until the pull-back is over, which is what the wait below
    // measures.
    EXPECT_FALSE(Player()._isActive);
    const double took = RunUntil([] { return Player()._isActive; }, 2);
    EXPECT_NEAR(took, PlayerControl::kPullBackTime, 0.02);
    // The pull gives back as much rope as three seconds of drag take.
    EXPECT_NEAR(RopeZ(), z - 3.f * TugOfWarTuning::kSpeedMoveDrag, 0.002f);
    // The clock went on from where it stood.
    EXPECT_NEAR(Control()._timePlay, played + PlayerControl::kPullBackTime, 0.05f);

    // There is no second revive: the next loss by the rope is final.
    RunUntil([] { return !Playing(); }, 30);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
}

TEST_F(TugOfWarPlayTest, TheClockHoldsWhileTheReviveOfferIsOpen) {
    BootAndStart();
    LoseByTheRope();
    const float played = Control()._timePlay;
    const std::string shown = Clock();
    // Longer than the time that was left: a running clock would have ended the play for good.
    StepSeconds(TugOfWarTuning::kTotalTime);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);
    // Compared for equality up to float rounding: the clock must not advance by even one frame
    // while the offer waits.
    EXPECT_FLOAT_EQ(Control()._timePlay, played);
    EXPECT_EQ(Clock(), shown);

    revive->Accept();
    StepSeconds(1.0);
    // The clock already runs during the pull-back, so one second of steps adds a full second.
    EXPECT_NEAR(Control()._timePlay, played + 1.f, 0.05f);
}

TEST_F(TugOfWarPlayTest, AReviveAfterTheClockRanOutGivesTenSecondsAndThePullBack) {
    BootAndStart();
    Player()._speedMoveDrag = 0.f;
    // A positive z is the opponents' half, so the time-out counts as a loss.
    Player()._ropeModel->SetPosition({0, TugOfWarTuning::kRopeHeight, 2.f});
    StepSeconds(TugOfWarTuning::kTotalTime + 0.1);
    ASSERT_EQ(revive->shows, 1);
    // The offer is open: the end test does not run again.
    StepSeconds(5);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);

    // The drag was off only to hold the rope at 2. It comes back before the revive, whose pull is
    // checked below as three times this speed.
    Player()._speedMoveDrag = TugOfWarTuning::kSpeedMoveDrag;
    const float gain = Player()._speedUpPower;
    revive->Accept();
    EXPECT_FLOAT_EQ(Player()._speedUpPower, gain * PlayerControl::kReviveGain);
    Step();
    // One frame of the ten seconds has gone, so the clock starts with a nine, written without a
    // leading zero.
    EXPECT_EQ(Clock().substr(0, 2), "9:");
    RunUntil([] { return Player()._isActive; }, 2);
    EXPECT_NEAR(RopeZ(), 2.f - 3.f * TugOfWarTuning::kSpeedMoveDrag, 0.002f);
    // The pull-back has used up part of the ten seconds, so stepping 0.7 s less than the whole
    // stops just short of the end, and the 0.3 s after it crosses the end.
    StepSeconds(Game5::Game5Control::kReviveTime - 0.7);
    EXPECT_TRUE(Playing());
    // The rope is still on the opponents' half when the ten seconds are up: the loss is final.
    StepSeconds(0.3);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(TugOfWarPlayTest, TheBandIncludesItsBounds) {
    BootAndStart();
    // With both rates at zero the power stays at the value each case sets.
    Player()._speedUpPower = 0.f;
    Player()._speedDownPower = 0.f;
    const float lo = Player()._minPowerPoint, hi = Player()._maxPowerPoint;
    EXPECT_FLOAT_EQ(lo, TugOfWarTuning::kBandMin);
    EXPECT_FLOAT_EQ(hi, TugOfWarTuning::kBandMax);
    // Both bounds count as inside, while 0.01 below the lower one is already outside. The cases go
    // in, out, in and out again, so the warning has to switch in both directions.
    for (auto [power, inside] : {std::pair{lo, true}, std::pair{hi, true}, std::pair{lo - 0.01f, false},
                                 std::pair{(lo + hi) * 0.5f, true}, std::pair{0.f, false}}) {
        Player()._currentPower = power;
        const float before = RopeZ();
        Step();
        // The rope moves toward the player only while the power is in the band, and a single frame
        // is enough to show it.
        EXPECT_EQ(RopeZ() < before, inside) << power;
        EXPECT_EQ(WarningShown(), !inside) << power;
    }
}

TEST_F(TugOfWarPlayTest, TheRealReviveOfferRunsOutIntoTheFinalLoss) {
    UseShellRevive();
    BootAndStart();
    ASSERT_NE(UIButtonRevive::I(), nullptr);
    RunUntil([] { return UIButtonRevive::I()->IsCounting(); }, 30);
    ASSERT_TRUE(UIButtonRevive::I()->IsCounting());
    // Still open after 10.5 s and final after 11.5 s: the countdown must end between the two.
    StepSeconds(10.5);
    EXPECT_TRUE(Playing());
    StepSeconds(1.0);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
}

}  // namespace
