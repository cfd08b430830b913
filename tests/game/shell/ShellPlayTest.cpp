#include <gtest/gtest.h>

#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "game/shell/result/UICoinBoard.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

// Plays through the real shell on the ad stand-ins, tapping the buttons a player would.
class ShellPlayTest : public ShellResultFixture {
protected:
    void BootRound() {
        Remote({{"inter_ad_on_off_user_organic", true}, {"inter_ad_capping_time_user_organic", 0}});
        Boot({2, 3}, 0, LevelScene(true, [](engine::Canvas* canvas, ShellLevelControl* control) {
                 control->PanelStart = BuildPanelStart(canvas, "LEVEL", "TEST LEVEL", nullptr, nullptr).panel;
             }));
    }
    void TapStart() {
        TapOn(Find("Canvas/PanelStart/BtnStart")->transform());
        ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    }
    static engine::Transform* Panel(const std::string& path) {
        return Find("ResultCanvas/Panels/" + path)->transform();
    }
    static std::string Board() { return engine::Object::FindObjectOfType<UICoinBoard>()->_tmp->text; }
};

TEST_F(ShellPlayTest, ARoundFromTheStartPanelThroughRevivesLossesAndWinsToTheNextRound) {
    BootRound();

    // Level 1: start, lose once, take the revive by video, win, take three times the coins by video.
    TapStart();
    audio().ClearJournal();
    Master()->GameOver();
    ASSERT_TRUE(Offer()->IsCounting());
    Run(3.05);
    EXPECT_EQ(Offer()->tmpTimer->text, "7");
    EXPECT_EQ(Plays("Fx_ClockTick"), 4);
    TapOn(Offer()->button.get());
    EXPECT_EQ(Shows("ShowRewardedAd"), 1);
    Run(6);
    EXPECT_EQ(Game()->revives, 1);
    EXPECT_FALSE(Offer()->main->activeSelf());
    Master()->GameWin();
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    EXPECT_TRUE(Result()->_panelWin->activeSelf());
    EXPECT_EQ(Board(), "0");
    TapOn(Panel("PanelWin/BtnClaimX3"));
    EXPECT_EQ(Shows("ShowRewardedAd"), 2);
    ASSERT_TRUE(Arrive(3));
    EXPECT_EQ(Coins(), 3000);

    // Level 2, the last of the round: lose, decline the revive, retry from the lose panel.
    TapStart();
    Master()->GameOver();
    TapOn(Find("ReviveCanvas/PlayArea/UIButtonRevive/main/Offer/BtnNoThanks")->transform());
    EXPECT_EQ(Shows("ShowInterstitial"), 1);
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    EXPECT_TRUE(Result()->_panelLose->activeSelf());
    EXPECT_TRUE(Result()->_loseLevelNotPass->activeSelf());
    TapOn(Panel("PanelLose/LoseLevelNotPass/BtnRetry"));
    ASSERT_TRUE(Arrive(3));
    EXPECT_EQ(Data().Level, 1);

    // Win it: the win claim pays after an interstitial, the round-end panel follows with the board
    // counting up, and its claim starts the next round.
    TapStart();
    Master()->GameWin();
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    EXPECT_EQ(Board(), "3000");
    const int interstitials = Shows("ShowInterstitial");
    TapOn(Panel("PanelWin/BtnClaim"));
    EXPECT_EQ(Shows("ShowInterstitial"), interstitials + 1);
    ASSERT_TRUE(RunUntil([] { return Result()->_panelReward->activeSelf(); }, 8));
    EXPECT_EQ(Coins(), 4000);
    Run(0.4);
    const std::int64_t counting = std::stoll(Board());
    EXPECT_GT(counting, 3000);
    EXPECT_LT(counting, 4000);
    Run(1);
    EXPECT_EQ(Board(), "4000");
    TapOn(Panel("PanelReward/BtnClaim"));
    ASSERT_TRUE(Arrive(2));
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
    EXPECT_EQ(Static::CurrentLevel, 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_EQ(errorCount(), 0);
}

}  // namespace
}  // namespace fifteen::testing
