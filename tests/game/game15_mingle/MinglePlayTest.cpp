#include <gtest/gtest.h>

#include "game/core/Static.h"
#include "tests/game/game15_mingle/MingleFixture.h"

namespace {

using fifteen::testing::MingleFixture;

class MinglePlayTest : public MingleFixture {};

TEST_F(MinglePlayTest, JoiningARoomOneShortInEveryMingleWins) {
    BootAndStart();
    const int total = static_cast<int>(Control().mingles.size());
    for (int m = 0; m < total; ++m) {
        ASSERT_TRUE(WaitForRun()) << "mingle " << m;
        EXPECT_EQ(Game15::Game15Control::targetMingle, Control().mingles[static_cast<std::size_t>(m)]);
        ASSERT_TRUE(RunInto(Special(0))) << "mingle " << m;
        RunUntil([m] { return Control().winCount > m || !Playing(); }, 20);
        ASSERT_FALSE(Player().IsDied())
            << "mingle " << m << ": " << Special(0).numberOfPeople << " in the room";
        EXPECT_EQ(Control().winCount, m + 1);
    }
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

}  // namespace
