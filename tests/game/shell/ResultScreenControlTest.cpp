/*
 * Drives the result scene of the shell through wins and losses and checks what each button pays,
 * which scene follows, which ad is requested and which click event is logged. Finish boots two
 * level scenes, 2 and 3, ends the play and waits for the result scene; the tests then tap buttons
 * by path or call the handlers directly. Effects are read from the saved data, the ad journal and
 * the recorded analytics events. Remote values, the user type and the ad script have to be set
 * after SetUp and before Boot.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/shell/result/RewardResult.h"
#include "platform/MaxSdk.h"
#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

class ResultScreenControlTest : public ShellResultFixture {
protected:
    // Plays the level at `level` of two levels to a win or a final loss and arrives in the result scene.
    void Finish(bool win, int level = 0) {
        // The level scene is built without the revive offer, so a loss runs on to the result scene
        // without waiting for a choice.
        Boot({2, 3}, level, LevelScene(false));
        Master()->StartGame();
        if (win)
            Master()->GameWin();
        else
            Master()->GameOver();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after Finish still run.
        ASSERT_TRUE(Arrive(kResultSceneIndex));
    }
    // A wrong path is reported as a test failure that names it, since the paths mirror the object
    // names in the result scene.
    static engine::Transform* Button(const std::string& path) {
        engine::GameObject* go = Find("ResultCanvas/Panels/" + path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform() : nullptr;
    }
    // An unset reference counts as not shown, and so does an active object under an inactive
    // parent.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Both the event and its value have to match, so a click logged under another placement does
    // not count.
    int Clicks(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.event == "Button_Click" && e.value == name;
        return n;
    }
};

TEST_F(ResultScreenControlTest, AWinPaysForItsAdAndLoadsTheNextLevel) {
    struct Case {
        const char* button;
        const char* placement;
        const char* show;
        std::int64_t coins;
    };
    // The plain claim pays the base 1000 after an interstitial; the other pays three times that,
    // 3000, after a rewarded ad.
    for (const Case& c : {Case{"PanelWin/BtnClaim", "PanelWin_ClaimDefault", "ShowInterstitial", 1000},
                          Case{"PanelWin/BtnClaimX3", "PanelWin_ClaimMore", "ShowRewardedAd", 3000}}) {
        // The framework runs SetUp once per test, so each case rebuilds the shell by hand. Without
        // this the coins, journal and click events of the first case would leak into the second.
        TearDown();
        SetUp();
        Finish(true);
        ResultScreenControl* result = Result();
        EXPECT_TRUE(Shown(result->_panelWin)) << c.placement;
        EXPECT_TRUE(Shown(result->_objectWin)) << c.placement;
        EXPECT_FALSE(Shown(result->_panelLose)) << c.placement;
        // Boot installs this recorder as the banner hook because realBottomZone is left false.
        EXPECT_EQ(std::count(calls->calls.begin(), calls->calls.end(), "HideBanner"), 2)
            << "play start and result scene";
        TapOn(Button(c.button));
        EXPECT_EQ(Shows(c.show), 1) << c.placement;
        EXPECT_EQ(Coins(), 0) << c.placement << ": nothing before the ad has run";
        // Winning level 0 of {2, 3} leads to scene 3. The payment is checked only after arrival,
        // because it happens in the frames after the tap.
        ASSERT_TRUE(Arrive(3)) << c.placement;
        EXPECT_EQ(Coins(), c.coins) << c.placement;
        EXPECT_EQ(Clicks(c.placement), 1) << c.placement;
    }
}

TEST_F(ResultScreenControlTest, AClaimOnAFullPurseStaysAtTheMostCoinsThereAre) {
    Finish(true);
    // Only 10 coins still fit, so the 1000 of the claim must be cut to 10 rather than overflow the
    // signed 64-bit count.
    Master()->SetCOIN(std::numeric_limits<std::int64_t>::max() - 10);
    TapOn(Button("PanelWin/BtnClaim"));
    ASSERT_TRUE(Arrive(3));
    EXPECT_EQ(Coins(), std::numeric_limits<std::int64_t>::max()) << "never wraps to a negative count";
}

TEST_F(ResultScreenControlTest, TheLastLevelsWinPaysTwiceThroughTheRoundEndPanelThenStartsTheNextRound) {
    // Level 1 is the last of the two, so the claim opens the round-end panel in the same scene
    // instead of loading a level.
    Finish(true, 1);
    ResultScreenControl* result = Result();
    TapOn(Button("PanelWin/BtnClaim"));
    ASSERT_TRUE(RunUntil([&] { return Shown(result->_panelReward); }, 8));
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(Shown(result->_panelWin));
    EXPECT_FALSE(Shown(result->_objectWin));
    EXPECT_TRUE(Shown(result->_objectReward));
    // A further second shows that the panel waits for its own claim and does not move on by
    // itself.
    Run(1);
    EXPECT_EQ(ActiveIndex(), kResultSceneIndex);

    TapOn(Button("PanelReward/BtnClaimX3"));
    ASSERT_TRUE(Arrive(2));
    // The win claim gave 1000 and the tripled round-end claim adds 3000.
    EXPECT_EQ(Coins(), 4000);
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
    EXPECT_EQ(Clicks("PanelFinal_ClaimMore"), 1);
}

TEST_F(ResultScreenControlTest, TheRemoteRuleSwitchesOnExactlyOneLosePanelVariant) {
    for (bool pass : {true, false}) {
        TearDown();
        SetUp();
        // Has to come before Finish, which calls Boot, or the shell would start without the value.
        Remote({{"IsPassLevelWhenLose", pass}});
        Finish(false);
        ResultScreenControl* result = Result();
        EXPECT_TRUE(Shown(result->_panelLose));
        EXPECT_TRUE(Shown(result->_objectLose));
        EXPECT_FALSE(Shown(result->_panelWin));
        // The two variants are checked as opposites, so showing both or neither fails for either
        // value of the rule.
        EXPECT_EQ(Shown(result->_loseLevelPass), pass);
        EXPECT_EQ(Shown(result->_loseLevelNotPass), !pass);
    }
}

TEST_F(ResultScreenControlTest, EitherRetryReloadsTheSameLevel) {
    struct Case {
        bool pass;
        const char* button;
        const char* placement;
    };
    for (const Case& c : {Case{false, "PanelLose/LoseLevelNotPass/BtnRetry", "PanelLose_Retry"},
                          Case{true, "PanelLose/LoseLevelPass/BtnRetryReward", "PanelLose_RetryReward"}}) {
        TearDown();
        SetUp();
        Remote({{"IsPassLevelWhenLose", c.pass}});
        // Starting on the last level tells a retry from a skip: a skip would wrap to level 0 of
        // round 1, while a retry stays at level 1 of round 0 and reloads scene 3.
        Finish(false, 1);
        TapOn(Button(c.button));
        ASSERT_TRUE(Arrive(3)) << c.placement;
        EXPECT_EQ(Data().Level, 1) << c.placement;
        EXPECT_EQ(Data().Round, 0) << c.placement;
        EXPECT_EQ(Clicks(c.placement), 1) << c.placement;
        EXPECT_EQ(Coins(), 0) << c.placement;
    }
}

TEST_F(ResultScreenControlTest, SkippingTheLastLevelByVideoOpensTheRoundEndPanelGivingUpDoesNot) {
    Remote({{"IsPassLevelWhenLose", false}});
    Finish(false, 1);
    TapOn(Button("PanelLose/LoseLevelNotPass/BtnNext"));
    ASSERT_TRUE(RunUntil([] { return Shown(Result()->_panelReward); }, 8));
    // The progress has already wrapped when the panel opens, before its reward is claimed.
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
    EXPECT_EQ(Clicks("PanelLose_Next"), 1);

    TearDown();
    SetUp();
    Remote({{"IsPassLevelWhenLose", true}});
    Finish(false, 1);
    // Drops the sounds journaled while getting here, so the count below covers the give-up tap
    // alone.
    audio().ClearJournal();
    TapOn(Button("PanelLose/LoseLevelPass/BtnLoseIt"));
    EXPECT_EQ(Plays("Fx_Click"), 0);
    // Nothing is tapped in between, so reaching scene 2 shows that no round-end panel held the
    // flow up.
    ASSERT_TRUE(Arrive(2));
    EXPECT_EQ(Data().Level, 0);
    EXPECT_EQ(Data().Round, 1);
    EXPECT_EQ(Clicks("PanelLose_LoseIt"), 1);
}

TEST_F(ResultScreenControlTest, TheMediumRectangleWaitsWhileTheRatingPopupIsUp) {
    for (bool paid : {false, true}) {
        TearDown();
        SetUp();
        if (paid) PaidUser();
        // Both cases get the same rating level, which leaves the user type as the only difference
        // between popup and medium rectangle.
        Remote({{"level_show_rate", 1}});
        Finish(true);
        EXPECT_EQ(Result()->rateZK->IsShow(), paid);
        EXPECT_EQ(Shows("ShowMRec"), paid ? 0 : 1) << (paid ? "paid" : "organic");
    }
}

TEST_F(ResultScreenControlTest, TheMediumRectangleShowsCentredWhereverTheLobbyLeftIt) {
    Boot({2, 3}, 0, LevelScene(false));
    // Finish is not used here because the rectangle has to be moved between Boot and the start of
    // play.
    platform::MaxSdk::Get().UpdateMRecPosition(AdsManager::Instance()->MrecAdUnitId(),
                                               platform::AdPosition::BottomCenter);
    Master()->StartGame();
    Master()->GameWin();
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    // Guards the loop, which would pass without checking anything if no medium rectangle were
    // visible.
    bool shown = false;
    for (const auto& view : platform::MaxSdk::Get().VisibleViews())
        if (view.mrec) {
            shown = true;
            EXPECT_EQ(view.position, platform::AdPosition::Centered);
            EXPECT_FALSE(view.dp.has_value());
        }
    EXPECT_TRUE(shown);
}

// Two presses in the moment before an ad covers the screen (or with none to show): the second must
// not pay again or move on twice. The panels stay unpressable until the first press's ad is done.
TEST_F(ResultScreenControlTest, EachPressActsOnceUntilItsAdFlowHasEnded) {
    using Handler = void (ResultScreenControl::*)();
    // The handlers are held as member pointers and called directly, so the second press reaches
    // its handler even though the panel no longer accepts taps.
    struct Case {
        const char* name;
        bool win;
        bool interstitialFill;
        Handler first;
        Handler second;
        std::int64_t coins;
    };
    const Case cases[] = {
        {"claim twice", true, true, &ResultScreenControl::ClaimRewardWin_OnClick,
         &ResultScreenControl::ClaimRewardWin_OnClick, 1000},
        {"claim twice, no interstitial", true, false, &ResultScreenControl::ClaimRewardWin_OnClick,
         &ResultScreenControl::ClaimRewardWin_OnClick, 1000},
        {"claim more, then claim", true, true, &ResultScreenControl::ClaimX3Win_OnClick,
         &ResultScreenControl::ClaimRewardWin_OnClick, 3000},
        {"give up twice", false, true, &ResultScreenControl::LoseIt_OnClick,
         &ResultScreenControl::LoseIt_OnClick, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        scenario().max.interstitial.fill = c.interstitialFill;
        Finish(c.win);
        ResultScreenControl* result = Result();
        (result->*c.first)();
        // Read between the two presses, while the first ad flow is still pending; after the run
        // the scene has changed and the button is gone.
        const bool pressable =
            engine::CanvasGroup::Resolve(*Button("PanelWin/BtnClaim")->gameObject()).interactable;
        (result->*c.second)();
        // Long enough for the ad and the scene switch, and for a second payment or move to show up
        // if one were started.
        Run(8);
        EXPECT_FALSE(pressable) << c.name;
        EXPECT_EQ(Coins(), c.coins) << c.name;
        // One move goes from level 0 to 1. A second would pass the last level and wrap back to 0.
        EXPECT_EQ(Data().Level, 1) << c.name;
        EXPECT_EQ(ActiveIndex(), 3) << c.name;
        EXPECT_EQ(analytics->Count("Button_Click"), 1) << c.name;
    }
}

TEST_F(ResultScreenControlTest, ARewardedAdWithoutRewardGivesThePanelBack) {
    // The ad opens but is closed before it earns its reward, so the claim must pay nothing.
    scenario().max.rewarded.show = platform::ShowOutcome::ClosedEarly;
    Finish(true);
    TapOn(Button("PanelWin/BtnClaimX3"));
    Run(4);
    // The choice has to be released here, or the plain claim below would be ignored and scene 3
    // never reached.
    EXPECT_FALSE(Result()->IsChoosing());
    EXPECT_EQ(Coins(), 0);
    TapOn(Button("PanelWin/BtnClaim"));
    ASSERT_TRUE(Arrive(3));
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ResultScreenControlTest, AChoiceWhoseSceneIsGoneBeforeItsAdEndsDoesNothing) {
    // Keeps the app's frames running behind the ad, so the scene can change while the ad is still
    // up.
    scenario().max.pauseApp = false;
    scenario().max.rewarded.adSeconds = 6;
    Finish(true);
    TapOn(Button("PanelWin/BtnClaimX3"));
    // Takes the result screen away during the 6 second ad; the 8 second run then lets the ad end
    // with its owner gone.
    engine::SceneManager::LoadScene(3);
    Run(8);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ActiveIndex(), 3);
    // The click is logged at the end of the ad flow and not at the press, so an abandoned choice
    // leaves no event.
    EXPECT_EQ(analytics->Count("Button_Click"), 0);
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(ResultScreenControlTest, TheCharacterLiesInTheResultSceneInTheEquippedSkin) {
    Boot({2, 3}, 0, LevelScene(false));
    // Set before the win, so the value is in place when the result scene builds its character.
    Data().skinEquippedIndex = 7;
    Master()->StartGame();
    Master()->GameWin();
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    auto* lying = engine::Object::FindObjectOfType<RewardResult>()->character.get();
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(static_cast<int>(lying->Skin()->skinType), 7);
    EXPECT_TRUE(lying->Movement()->ragdoll->active());
}

}  // namespace
}  // namespace fifteen::testing
