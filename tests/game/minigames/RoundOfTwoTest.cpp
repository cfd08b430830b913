/*
 * Runs a remote level list as one round for the earlier mini-games, from the fetch of the list to
 * the reward panel. The fixture registers the scenes and offers one helper that wins the current
 * level, and the test body loops over the expected scenes and calls it after each arrival. At the
 * end the level is back at 0 and the round count has gone up to 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameConfig.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"
#include "game/minigames/game07_smash/SmashSceneBuilder.h"
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

// A remote level list played as a round: each level won in turn through the real result scene,
// then the round-end panel and the next round.
struct RoundCase {
    const char* name;
    const char* remote;
    // The numbers written in the remote text, in playing order; the parsed list must equal them
    // before any level is loaded.
    std::vector<int> scenes;
};

class RoundOfTwoTest : public ShellResultFixture, public ::testing::WithParamInterface<RoundCase> {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        // The same five registrations serve both cases, although \"[2,6]\" needs just Game1 and
        // Game5. A new case with another scene needs its registration added here.
        Game1::RegisterScenes();
        Game5::RegisterScenes();
        Game6::RegisterScenes();
        Game7::RegisterScenes();
        Game8::RegisterScenes();
    }
    // Expects the level scene to have arrived already, and leaves by the claim tap, so the caller
    // must wait for the next scene itself. A failed ASSERT returns from this helper alone, not
    // from the test that called it.
    void WinThisLevel() {
        Master()->StartGame();
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
        Master()->GameWin();
        ASSERT_TRUE(Arrive(kResultSceneIndex));
        ASSERT_TRUE(Result()->_panelWin->activeSelf());
        TapOn(Find("ResultCanvas/Panels/PanelWin/BtnClaim")->transform());
    }
};

TEST_P(RoundOfTwoTest, TheRemoteListPlaysItsLevelsInOrderThenEndsTheRound) {
    const RoundCase& round = GetParam();
    Remote({{"list_level_index", round.remote},
            {"inter_ad_on_off_user_organic", true},
            {"inter_ad_capping_time_user_organic", 0}});
    Boot(round.scenes, 0);
    // Loading the list before the fetch has finished would not yet see the served values, so a
    // timeout ends the test here.
    ASSERT_TRUE(RunUntil([] { return RemoteConfigControl::IsFetchDone; }, 5));
    GameConfig::I()->LoadLevelFromRemote();
    ASSERT_EQ(GameConfig::I()->GameSceneIDs(), round.scenes);

    Master()->LoadGame(0);
    for (int scene : round.scenes) {
        ASSERT_TRUE(Arrive(scene)) << scene;
        WinThisLevel();
    }
    // Result() is tested first, so the wait also copes with frames in which there is no result
    // scene.
    EXPECT_TRUE(RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 8));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, RoundOfTwoTest,
                         ::testing::Values(RoundCase{"TwoSix", "[2,6]", {2, 6}},
                                           RoundCase{"SevenEightNine", "[7,8,9]", {7, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fifteen::testing
