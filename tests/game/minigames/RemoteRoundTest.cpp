/*
 * Plays whole rounds of later mini-games whose level list comes from remote config, and checks the
 * saved level and round numbers along the way. Each row of kRounds supplies the list as text, the
 * same list as numbers and the scene registrations it needs. SetUp registers the scenes, and the
 * test body then feeds in the list, boots, waits for the fetch and loads the list into GameConfig.
 * The order matters, because the list can be compared and played only after the fetch is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameConfig.h"
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"
#include "game/services/RemoteConfigControl.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

struct RemoteRound {
    const char* name;
    const char* list;
    // Must hold the same numbers in the same order as the list text, since the loaded ids are
    // compared with it and the loop walks it.
    std::vector<int> scenes;
    // The namespace number is one below the scene number, so a row with scenes 10, 11, 12
    // registers Game9, Game10 and Game11.
    std::vector<void (*)()> registers;
};

const RemoteRound kRounds[] = {
    {"ArenaWalkClimb",
     "[10,11,12]",
     {10, 11, 12},
     {&Game9::RegisterScenes, &Game10::RegisterScenes, &Game11::RegisterScenes}},
    {"EscapeRunaway", "[13,14]", {13, 14}, {&Game12::RegisterScenes, &Game13::RegisterScenes}},
    {"HideAndSeekMingle", "[15,16]", {15, 16}, {&Game14::RegisterScenes, &Game15::RegisterScenes}},
};

// A remote level list of later mini-games: each won in turn through the real result scene, then the
// round-end panel and the next round.
class RemoteRoundTest : public ShellResultFixture, public ::testing::WithParamInterface<RemoteRound> {
protected:
    void SetUp() override {
        ShellResultFixture::SetUp();
        for (auto registerScenes : GetParam().registers) registerScenes();
    }
};

TEST_P(RemoteRoundTest, TheRemoteListPlaysEachInOrderThenEndsTheRound) {
    const std::vector<int>& scenes = GetParam().scenes;
    Remote({{"list_level_index", GetParam().list},
            {"inter_ad_on_off_user_organic", true},
            {"inter_ad_capping_time_user_organic", 0}});
    Boot(scenes, 0);
    ASSERT_TRUE(RunUntil([] { return RemoteConfigControl::IsFetchDone; }, 5));
    GameConfig::I()->LoadLevelFromRemote();
    ASSERT_EQ(GameConfig::I()->GameSceneIDs(), scenes);

    Master()->LoadGame(0);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const int scene = scenes[i];
        ASSERT_TRUE(Arrive(scene)) << scene;
        Master()->StartGame();
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing) << scene;
        Master()->GameWin();
        ASSERT_TRUE(Arrive(kResultSceneIndex)) << scene;
        ASSERT_TRUE(Result()->_panelWin->activeSelf()) << scene;
        // Level is already advanced when the win panel shows: with three scenes it reads 1, then
        // 2. The last win is left out because the round wraps, and Level is checked as 0 after the
        // loop.
        if (i + 1 < scenes.size()) {
            EXPECT_EQ(Data().Level, static_cast<int>(i) + 1);
        }
        // The claim tap moves the game on, so the next Arrive depends on it, and after the last
        // level so does the reward panel.
        TapOn(Find("ResultCanvas/Panels/PanelWin/BtnClaim")->transform());
    }
    EXPECT_TRUE(RunUntil([] { return Result() && Result()->_panelReward->activeSelf(); }, 8));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
}

INSTANTIATE_TEST_SUITE_P(Rounds, RemoteRoundTest, ::testing::ValuesIn(kRounds),
                         [](const ::testing::TestParamInfo<RemoteRound>& info) {
                             // gtest accepts only letters, digits and underscores in a generated
                             // test name, and the names must differ within the suite.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fifteen::testing
