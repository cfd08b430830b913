#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/Static.h"
#include "tests/game/game14_hideandseek/HideAndSeekFixture.h"

namespace {

using fifteen::testing::HideAndSeekFixture;

class HideAndSeekPlayTest : public HideAndSeekFixture {};

TEST_F(HideAndSeekPlayTest, TheSeekersCountTakesTwelveRealSecondsThenTheSearchRunsAtFullSpeed) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(ClockText(), "00:40");
    EXPECT_TRUE(Counting());
    const double counted = RunUntil([] { return !Counting(); }, 20);
    EXPECT_NEAR(counted, 12.0, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Seeker()._fieldOfView->enabled());
    EXPECT_TRUE(Seeker().IsAction);
}

}  // namespace

namespace {

TEST_F(HideAndSeekPlayTest, StandingInViewCagesThePlayerAndADeclinedOfferLoses) {
    BootAndStart();
    RunUntil([] { return !Counting(); }, 20);
    ASSERT_TRUE(WalkIntoView(30));
    EXPECT_EQ(revive->shows, 1);
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Control().IsPlay);
    const std::string held = ClockText();
    StepSeconds(4);
    EXPECT_EQ(ClockText(), held) << "the clock holds while the offer is open";
    EXPECT_TRUE(Playing()) << "only the answer ends the play";
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace

namespace {

TEST_F(HideAndSeekPlayTest, KeepingOutOfTheConeUntilTheClockRunsOutWins) {
    BootAndStart();
    EvadeFor(60);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(revive->shows, 0);
    EXPECT_EQ(ClockText(), "00:00");
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
