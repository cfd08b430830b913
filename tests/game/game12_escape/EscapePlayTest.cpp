#include <gtest/gtest.h>

#include "tests/game/game12_escape/EscapeFixture.h"

namespace {

using fifteen::testing::EscapeFixture;

class EscapePlayTest : public EscapeFixture {};

TEST_F(EscapePlayTest, ACarefulPlayerRecruitsTheStaffAndBoardsTheVanOneByOne) {
    BootAndStart();
    EXPECT_EQ(Board(), "45");
    PlayCarefully();
    EXPECT_TRUE(Van().IsReceiving()) << "leader at " << LeaderAt().x << ", " << LeaderAt().z << "; recruits "
                                     << Recruits() << "; board " << Board();
    const int squad = static_cast<int>(Squad().Members.size());
    EXPECT_GE(squad, 8);
    EXPECT_TRUE(StepUntil([] { return Master()->TypeStateGame() == TypeStateGame::GameWin; }, 600));
    EXPECT_EQ(Van().Entered(), squad);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

}  // namespace
