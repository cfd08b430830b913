/*
 * Checks the revive offer that follows a first loss, until time, a reward, a refusal or a change
 * of scene ends it. LoseOnce brings a booted game to where the offer counts; a test then lets time
 * run or taps, and reads the loss and revive counters, the analytics and the played sounds. Ad
 * behaviour is scripted before the loss. A listener added after LoseOnce misses the first showing.
 */
#include <gtest/gtest.h>

#include "tests/game/shell/ShellResultFixture.h"

namespace fifteen::testing {
namespace {

class UIButtonReviveTest : public ShellResultFixture {
protected:
    // A play of the level scene lost once: the offer is counting.
    void LoseOnce(engine::SceneBuilder level = LevelScene()) {
        Boot({2}, 0, std::move(level));
        Master()->StartGame();
        // Cleared between the start and the loss, so Plays counts sounds from the loss on; a tick
        // inside GameOver would still count.
        audio().ClearJournal();
        Master()->GameOver();
    }
    static std::string Shown() { return Offer() ? Offer()->tmpTimer->text : "(no offer)"; }
    static bool Pressable() {
        return engine::CanvasGroup::Resolve(*Offer()->button->gameObject()).interactable;
    }
};

TEST_F(UIButtonReviveTest, RunningOutShowsTenDownToZeroWithElevenTicksAndEndsThePlayAfterElevenSeconds) {
    std::vector<std::string> seen;
    LoseOnce();
    UIButtonRevive::OnShowHide.Add([&](bool shown) {
        // Recording the loss count with the event fixes the order: "after 1 losses" shows the play
        // had ended when the hide was announced.
        seen.push_back(shown ? "shown" : "hidden after " + std::to_string(Game()->overs) + " losses");
    });
    ASSERT_TRUE(Offer()->IsCounting());
    EXPECT_TRUE(Offer()->main->activeSelf());
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);

    std::vector<std::string> labels{Shown()};
    double t = 0;
    // Eleven labels, 10 down to 0, stand for one second apiece, so the loss is due at 11 s; the 15
    // s bound ends the loop if it does not come.
    while (Game()->overs == 0 && t < 15) {
        Run(frameDt);
        t += frameDt;
        if (Shown() != labels.back()) labels.push_back(Shown());
    }
    EXPECT_NEAR(t, 11, 0.05);
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(Plays("Fx_ClockTick"), 11);
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden after 1 losses"}));
    EXPECT_FALSE(Offer()->main->activeSelf());
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
    EXPECT_EQ(analytics->Count("Game_Failed"), 1);
}

TEST_F(UIButtonReviveTest, ShowingAnnouncesItselfAndADurationOfFiveFillsDownInFifths) {
    std::vector<bool> announced;
    UIButtonRevive::OnShowHide.Add([&](bool shown) { announced.push_back(shown); });
    std::vector<float> fills;
    LoseOnce();
    // The duration is a scene value; a second loss in the next play reads it at Show.
    Offer()->Hide();
    Offer()->durationCountdown = 5;
    Offer()->Show();
    fills.push_back(Offer()->imgProgress->fillAmount());
    for (int i = 0; i < 5; ++i) {
        Run(1);
        fills.push_back(Offer()->imgProgress->fillAmount());
    }
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(fills.size(), 6u);
    // Sample 0 is read at Show, before a frame has run, and expects 1; sample 3 expects 1 - 0.6 =
    // 0.4; sample 5 expects 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(fills[static_cast<std::size_t>(i)], 1.f - 0.2f * static_cast<float>(i), 1e-5f);
    EXPECT_EQ(Shown(), "0");
}

TEST_F(UIButtonReviveTest, AnEarnedRewardRevivesBeforeTheOfferHidesThenLogsReviveAndTheClick) {
    LoseOnce();
    Run(2);
    std::vector<std::string> order;
    UIButtonRevive::OnRevive.Add([&] { order.push_back("revive"); });
    UIButtonRevive::OnShowHide.Add([&](bool shown) { order.push_back(shown ? "shown" : "hidden"); });
    TapOn(Offer()->button.get());
    Run(6);
    EXPECT_EQ(order, (std::vector<std::string>{"revive", "hidden"}));
    EXPECT_EQ(Game()->revives, 1);
    const auto revive = analytics->Last("Revive");
    ASSERT_TRUE(revive);
    EXPECT_EQ(revive->value, "9_Counteract");
    // Guards the size() - 2 below, which would wrap around with fewer than two events.
    ASSERT_GE(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events.back(), (LoggedEvent{"Button_Click", "Button_Name", "PanelRevive_Accept"}));
    EXPECT_EQ(analytics->events[analytics->events.size() - 2].event, "Revive");
    // Longer than a full 11 s countdown, so a count that survived the revive would have ended the
    // play by now.
    Run(12);
    EXPECT_EQ(Game()->overs, 0);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
}

TEST_F(UIButtonReviveTest, AnAdWithoutRewardChangesNothingAndTheCountdownGoesOn) {
    struct Case {
        const char* name;
        bool fill;
        platform::ShowOutcome show;
    };
    for (const Case& c : {Case{"closed early", true, platform::ShowOutcome::ClosedEarly},
                          Case{"no ad", false, platform::ShowOutcome::Complete}}) {
        // The framework calls SetUp and TearDown once for the whole test, so the loop restarts the
        // fixture itself to give the second case a fresh game.
        TearDown();
        SetUp();
        scenario().max.rewarded.fill = c.fill;
        scenario().max.rewarded.show = c.show;
        LoseOnce();
        Run(2);
        TapOn(Offer()->button.get());
        Run(4);
        EXPECT_TRUE(Offer()->IsCounting()) << c.name;
        EXPECT_EQ(Game()->revives, 0) << c.name;
        // An ad closed early takes about 2 of the 4 s, and the count stands still under it, so
        // about 4 s have counted and the label is near 6. A count restarted at the close would
        // read about 8.
        EXPECT_LE(std::stoi(Shown()), 7) << c.name << ": not reset";
        EXPECT_TRUE(RunUntil([] { return Game()->overs == 1; }, 9)) << c.name;
        EXPECT_EQ(analytics->Count("Revive"), 0) << c.name;
    }
}

TEST_F(UIButtonReviveTest,
       DecliningWithoutAnInterstitialEndsThePlayAtOnceLeavingTheOfferShownAndUnpressable) {
    LoseOnce();
    Run(1);
    std::vector<bool> announced;
    UIButtonRevive::OnShowHide.Add([&](bool shown) { announced.push_back(shown); });
    TapOn(Find("ReviveCanvas/PlayArea/UIButtonRevive/main/Offer/BtnNoThanks")->transform());
    EXPECT_EQ(Game()->overs, 1);
    EXPECT_EQ(announced, (std::vector<bool>{false}));
    EXPECT_TRUE(Offer()->main->activeSelf());
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(analytics->Last("Button_Click")->value, "PanelRevive_Nothanks");
    audio().ClearJournal();
    Run(3);
    EXPECT_EQ(Plays("Fx_ClockTick"), 0);
    EXPECT_EQ(ActiveIndex(), kResultSceneIndex);
}

TEST_F(UIButtonReviveTest, AScenWithoutTheOfferEndsThePlayAtTheFirstLoss) {
    LoseOnce(LevelScene(false));
    EXPECT_EQ(Game()->overs, 1);
    EXPECT_EQ(Offer(), nullptr);
}

// While the offer's own ad is up the countdown stands still, even where game time runs under
// full-screen ads; the reward then revives.
TEST_F(UIButtonReviveTest, TheCountdownDoesNotRunOutUnderItsRewardedAd) {
    // With the app not paused, game time runs on under an ad longer than the 11 s countdown, so a
    // count that did not stop would lose the play before the reward.
    scenario().max.pauseApp = false;
    scenario().max.rewarded.adSeconds = 15;
    int revives = 0;
    GamePlayControl::OnRevive.Add([&] { ++revives; });
    LoseOnce();
    Run(2);
    const std::string before = Shown();
    TapOn(Offer()->button.get());
    Run(14);
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);
    EXPECT_EQ(Shown(), before);
    Run(2);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
}

TEST_F(UIButtonReviveTest, ARewardArrivingAfterTheOfferHasEndedDoesNothing) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    for (const Case& c : {Case{"declined", [] { Offer()->OnClickNothanks(); }},
                          Case{"the play was won", [] { Master()->GameWin(); }},
                          Case{"the play was lost for good", [] { Master()->GameOver(); }}}) {
        TearDown();
        SetUp();
        scenario().max.pauseApp = false;
        scenario().max.rewarded.adSeconds = 6;
        int revives = 0, controlRevives = 0;
        LoseOnce();
        // Keeps the level scene open past the late reward, so that it meets an offer that has
        // ended and not one that is gone.
        Game()->endDelay = 20;
        UIButtonRevive::OnRevive.Add([&] { ++revives; });
        GamePlayControl::OnRevive.Add([&] { ++controlRevives; });
        Run(1);
        TapOn(Offer()->button.get());
        Run(1);
        c.end();
        // Counted from the loss: tap at 1 s, end at 2 s, ad over at about 7 s, checks at 9 s.
        Run(7);
        ASSERT_NE(Offer(), nullptr) << c.name << ": still in the level scene";
        EXPECT_EQ(revives, 0) << c.name;
        EXPECT_EQ(controlRevives, 0) << c.name;
        EXPECT_EQ(analytics->Count("Revive"), 0) << c.name;
    }
}

TEST_F(UIButtonReviveTest, TheCountdownEndsWithItsScene) {
    LoseOnce();
    Run(2);
    Master()->LoadResult();
    ASSERT_TRUE(Arrive(kResultSceneIndex));
    audio().ClearJournal();
    // Exceeds the whole countdown: a count that outlived its scene would have ticked and logged a
    // loss here.
    Run(12);
    EXPECT_EQ(Plays("Fx_ClockTick"), 0);
    EXPECT_EQ(analytics->Count("Game_Failed"), 0);
    EXPECT_EQ(ActiveIndex(), kResultSceneIndex);
}

}  // namespace
}  // namespace fifteen::testing
