/*
 * Plays a two-level remote list from the first level to the end of the round, checking the saved
 * level and round numbers on the way. Each level is won by calling the game master directly, so
 * the test covers the passage between scenes and not the play itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameConfig.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

// The escape and the runaway crowd as a remote level list: each won in turn through the real result
// scene, then the round-end panel and the next round.
class EscapeRunawayRoundTest : public ShellResultFixture {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        Game12::RegisterScenes();
        Game13::RegisterScenes();
    }
};

TEST_F(EscapeRunawayRoundTest, TheRemoteListPlaysTheEscapeThenTheRunawayCrowdThenEndsTheRound) {
    const std::vector<int> scenes{13, 14};
    Remote({{"list_level_index", "[13,14]"},
            {"inter_ad_on_off_user_organic", true},
            {"inter_ad_capping_time_user_organic", 0}});
    Boot(scenes, 0);
    ASSERT_TRUE(RunUntil([] { return RemoteConfigControl::IsFetchDone; }, 5));
    // The list is read only after the fetch is done, since it comes from the remote values set
    // above.
    GameConfig::I()->LoadLevelFromRemote();
    ASSERT_EQ(GameConfig::I()->GameSceneIDs(), scenes);

    // The argument is a position in the list, not a scene index: 0 leads to scene 13.
    Master()->LoadGame(0);
    for (int scene : scenes) {
        ASSERT_TRUE(Arrive(scene)) << scene;
        Master()->StartGame();
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing) << scene;
        Master()->GameWin();
        ASSERT_TRUE(Arrive(kResultSceneIndex)) << scene;
        ASSERT_TRUE(Result()->_panelWin->activeSelf()) << scene;
        // The last win is left out because the round's end resets the level, which is checked
        // after the loop.
        if (scene != scenes.back()) {
            EXPECT_EQ(Data().Level, 1);
        }
        TapOn(Find("ResultCanvas/Panels/PanelWin/BtnClaim")->transform());
    }
    EXPECT_TRUE(RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 8));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
}

}  // namespace
}  // namespace fifteen::testing
