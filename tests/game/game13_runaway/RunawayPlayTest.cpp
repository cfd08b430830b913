#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "game/core/Static.h"
#include "tests/game/game13_runaway/RunawayFixture.h"

namespace {

using fifteen::testing::RunawayFixture;

class RunawayPlayTest : public RunawayFixture {};

TEST_F(RunawayPlayTest, ACarefulRunGathersACrowdThatOutnumbersTheCastle) {
    BootAndStart();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(CrowdSize(), 1);
    Run(
        CarefulLane, 40, [] { return Final().isActived; }, CarefulWait);
    ASSERT_TRUE(Final().isActived) << "front " << FrontZ();
    const int crowd = CrowdSize();
    EXPECT_GT(crowd, T::kTotalEnemy);
    StepUntil([] { return !Playing(); }, 60 * 20);
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin) << "crowd " << crowd;
    EXPECT_EQ(CrowdSize(), crowd - T::kTotalEnemy);
    EXPECT_EQ(engine::Prefs::GetInt("WIN_GAME_13", 0), 1);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

}  // namespace
