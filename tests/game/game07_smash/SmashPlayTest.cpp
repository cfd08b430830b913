/*
 * Plays the smash minigame from the lobby to its result scene with simulated taps, then checks
 * state, stored wins, result and analytics. BootAndStart brings a test to running play, SmashFor
 * and TapHole act as the player, and TimeOut brings the revive offer up. From there a test either
 * declines through Master()->GameOver() or pays through revive->Accept(). The win count under
 * kLevelKey selects the level record at boot, so it has to be set before Boot.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "game/core/Static.h"
#include "game/minigames/game07_smash/SmashTuning.h"
#include "tests/game/game07_smash/SmashFixture.h"

namespace {

using fifteen::testing::SmashFixture;
using Game7::SmashTuning;

class SmashPlayTest : public SmashFixture {
protected:
    // No taps until the countdown runs out and the revive offer opens.
    void TimeOut() {
        RunUntil([this] { return revive->shows > 0; }, 40);
        // A fatal assertion here leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(revive->shows, 1);
    }
};

TEST_F(SmashPlayTest, SmashingOpenHolesReachesTheGoalAndWins) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(Progress(), "0/10");
    // One smash every 0.8 s gives about 37 tries in 30 s for a goal of ten.
    SmashFor(30, 0.8);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(Progress(), "10/10");
    EXPECT_EQ(Control()._currentHitSuccess, 10);
    EXPECT_GT(Control()._gameLevel.Time - Control()._timePlay, 5.f)
        << "a steady player wins with time to spare";
    EXPECT_EQ(engine::Prefs::GetInt(Game7::kLevelKey), 1);
    EXPECT_TRUE(engine::Camera::main()->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Control()._playerControl->_isActive);

    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 200));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_EQ(analytics->Count("Level_Completed"), 1);
}

TEST_F(SmashPlayTest, EachPlayTakesTheRecordOfTheStoredWins) {
    const std::vector<Game7::GameLevel> levels = SmashTuning::Levels();
    for (int stored : {0, 1, 2, 3, -1, -5}) {
        engine::Prefs::SetInt(Game7::kLevelKey, stored);
        Boot();
        // Adding 3 before the second remainder keeps the index in range for negative counts: -1
        // gives 2, -5 gives 1, and 3 wraps to 0.
        const int expected = levels[static_cast<std::size_t>(((stored % 3) + 3) % 3)].Goal;
        EXPECT_EQ(Control()._gameLevel.Goal, expected) << stored;
        EXPECT_EQ(Progress(), "0/" + std::to_string(expected)) << stored;
        // Rebuilds the fixture so the next stored value boots from a fresh state; the last SetUp
        // is paired with the TearDown that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SmashPlayTest, TheTimeOutOpensTheOfferAndHoldsTheCountdownUntilTheAnswer) {
    BootAndStart();
    TimeOut();
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_TRUE(Playing());
    // While the offer waits, the clock holds, no second loss comes and smashes count nothing.
    const int open = RunUntil([] { return OpenHole() >= 0; }, 6) < 6 ? OpenHole() : -1;
    ASSERT_GE(open, 0);
    TapHole(open);
    StepSeconds(5);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(Control()._currentHitSuccess, 0);
    EXPECT_EQ(analytics->Count("Level_Failed"), 0);

    // The player declines: the loss is final, the record stays.
    Master()->GameOver();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameOver);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 200));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Level_Failed"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Game7::kLevelKey), 0);
}

TEST_F(SmashPlayTest, AReviveLeavesTenSecondsAndThePlayCanStillBeWon) {
    BootAndStart();
    // A slow start: a smash every four seconds is not enough.
    SmashFor(40, 4.0);
    ASSERT_EQ(revive->shows, 1);
    const int before = Control()._currentHitSuccess;
    // The goal must still be open here, or the win below would prove nothing about the revive.
    ASSERT_LT(before, 10);
    revive->Accept();
    Step();
    // One step has already run off the ten seconds, so the clock starts with 9.
    EXPECT_EQ(Clock().substr(0, 2), "9:");
    SmashFor(10, 0.4);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(Progress(), "10/10");
}

}  // namespace
