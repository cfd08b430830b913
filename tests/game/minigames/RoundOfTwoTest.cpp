#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

// The two built mini-games as a round: the remote list [2, 6] plays red light, green light, then tug of
// war, then ends the round with the round-end panel.
class RoundOfTwoTest : public ShellResultFixture {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        Game1::RegisterScenes();
        Game5::RegisterScenes();
    }
    void WinThisLevel() {
        Master()->StartGame();
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
        Master()->GameWin();
        ASSERT_TRUE(Arrive(kResultSceneIndex));
        ASSERT_TRUE(Result()->_panelWin->activeSelf());
        TapOn(Find("ResultCanvas/Panels/PanelWin/BtnClaim")->transform());
    }
};

TEST_F(RoundOfTwoTest, RemoteListTwoSixPlaysMiniGameOneThenFiveThenEndsTheRound) {
    Remote({{"list_level_index", "[2,6]"},
            {"inter_ad_on_off_user_organic", true},
            {"inter_ad_capping_time_user_organic", 0}});
    Boot({2, 6}, 0);
    ASSERT_TRUE(RunUntil([] { return RemoteConfigControl::IsFetchDone; }, 5));
    GameConfig::I()->LoadLevelFromRemote();
    ASSERT_EQ(GameConfig::I()->GameSceneIDs(), (std::vector<int>{2, 6}));

    Master()->LoadGame(0);
    ASSERT_TRUE(Arrive(2));
    WinThisLevel();
    ASSERT_TRUE(Arrive(6));
    WinThisLevel();
    EXPECT_TRUE(RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 8));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
}

}  // namespace
}  // namespace fifteen::testing
