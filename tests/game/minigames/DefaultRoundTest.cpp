/*
 * Plays a full round across five levels, going through the result scene after each win, and checks
 * that the round counter moves on after the last. The scenes are registered before booting, and
 * the level list is loaded only once the remote settings have arrived. Each win is then declared
 * through the master control and claimed with a tap, which leads to the next scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameConfig.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

// The first mini-games with the built-in level list, no remote list: the list keeps the scenes that
// exist, plays them in order through the real result scene, then wraps to the round-end panel.
class DefaultRoundTest : public ShellResultFixture {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        Game1::RegisterScenes();
        Game2::RegisterScenes();
        Game3::RegisterScenes();
        Game4::RegisterScenes();
        Game5::RegisterScenes();
    }
    // Expects the level's scene to be loaded already. The claim button is tapped only after the
    // win panel is seen; a failed assertion here leaves this helper, not the calling test.
    void WinThisLevel() {
        Master()->StartGame();
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
        Master()->GameWin();
        ASSERT_TRUE(Arrive(kResultSceneIndex));
        ASSERT_TRUE(Result()->_panelWin->activeSelf());
        TapOn(Find("ResultCanvas/Panels/PanelWin/BtnClaim")->transform());
    }
};

TEST_F(DefaultRoundTest, TheBuiltInListPlaysTheFirstMiniGamesThenEndsTheRound) {
    const std::vector<int> built{2, 3, 4, 5, 6};
    Remote({{"inter_ad_on_off_user_organic", true}, {"inter_ad_capping_time_user_organic", 0}});
    Boot(built, 0);
    ASSERT_TRUE(RunUntil([] { return RemoteConfigControl::IsFetchDone; }, 5));
    GameConfig::I()->LoadLevelFromRemote();
    ASSERT_EQ(GameConfig::I()->GameSceneIDs(), built);

    Master()->LoadGame(0);
    for (int scene : built) {
        ASSERT_TRUE(Arrive(scene)) << scene;
        WinThisLevel();
    }
    EXPECT_TRUE(RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 8));
    // After the fifth claim the level index wraps to 0 and the round goes up to 1.
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
}

}  // namespace
}  // namespace fifteen::testing
