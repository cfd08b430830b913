/*
 * Drives the ads manager on a scripted platform with simulated time. A test sets the scenario,
 * brings the services up, requests an ad, lets time run, then compares its callback counters with
 * the calls recorded in the journal. The scenario is written before the services start, because
 * the first ads load during start-up. Table tests restart for each row, so journal counts belong
 * to one row, while saved data outlives a restart and is cleared where it would change the result.
 */
#include "engine/data/SaveStore.h"
#include "game/services/AdsManager.h"
#include "game/services/AttributionManager.h"
#include "platform/Device.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class AdsManagerTest : public ServicesFixture {
protected:
    // Services up, MAX ready and its first ads loaded, interstitials allowed.
    AdsManager& Ready() {
        // The services must exist before Instance() is dereferenced, and without the two seconds a
        // show request would meet an ad that is not loaded yet.
        StartServices();
        Run(2);
        AdsManager& ads = *AdsManager::Instance();
        ads.SetIsCanShowInterAds(true);
        return ads;
    }

    // The counter is captured by reference, so it must outlive every Run() in which the callback
    // can still fire.
    std::function<void()> Counter(int& count) {
        return [&count] { ++count; };
    }

    static int Shows() { return platform::Journal::Count("max", "ShowInterstitial"); }
    static int NativeShows() {
        return platform::Journal::Count("android", "com.example.nativefullscreen.NativeAdFullScreen.showAd");
    }
    static int Funnel(const std::string& name) {
        int n = 0;
        for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
            if (e->detail["name"] == name) ++n;
        return n;
    }
};

TEST_F(AdsManagerTest, AnInterstitialCompletionRunsExactlyOnceWhateverTheStandInDoes) {
    struct Case {
        const char* name;
        bool fill;
        platform::ShowOutcome show;
        bool backfill;
        // True where the completion has to run inside ShowInterstitial() itself, before any time
        // passes.
        bool doneAtOnce;
        int hiddenCallbacks = 1;
    };
    for (const Case& c : {Case{"runs to its end", true, platform::ShowOutcome::Complete, true, false},
                          Case{"closed early", true, platform::ShowOutcome::ClosedEarly, true, false},
                          Case{"fails to display", true, platform::ShowOutcome::DisplayFailed, true, false},
                          Case{"no fill, back-fill", false, platform::ShowOutcome::Complete, true, true},
                          Case{"no fill, no back-fill", false, platform::ShowOutcome::Complete, false, true},
                          Case{"the SDK reports the close twice", true, platform::ShowOutcome::Complete, true, false, 2}}) {
        Restart();
        scenario().max.interstitial.fill = c.fill;
        scenario().max.interstitial.show = c.show;
        scenario().max.interstitial.hiddenCallbacks = c.hiddenCallbacks;
        AdsManager& ads = Ready();
        ads._isUseAdmobIntersBackFill = c.backfill;
        int done = 0;
        ads.ShowInterstitial(Counter(done), "PanelWin_ClaimDefault");
        EXPECT_EQ(done, c.doneAtOnce ? 1 : 0) << c.name;
        // Eight seconds outlast the ad, so a late or repeated close has time to arrive. In the
        // no-fill rows the count was already 1 and must not become 2.
        Run(8);
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_TRUE(ads.IsCanShowAOAWhenBackToGame()) << c.name;
    }
}

TEST_F(AdsManagerTest, ARequestWhileAnInterstitialShowsCompletesAtOnceAndTheFirstStillCompletes) {
    AdsManager& ads = Ready();
    int first = 0, second = 0;
    ads.ShowInterstitial(Counter(first), "PanelWin_ClaimDefault");
    Step();
    // The second request cannot be shown, so its completion runs at once and its caller can carry
    // on, while the first callback keeps waiting for its own ad to close.
    ads.ShowInterstitial(Counter(second), "PanelLose_Retry");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Run(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AdsManagerTest, CappingCountsFromTheLastCloseWithTheOrganicOrPaidTime) {
    struct Case {
        bool organic;
        bool secondShows;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        Restart();
        // The classification is saved and survives Restart(), so the previous row's data is
        // cleared before this row writes its own. Marking it as checked makes start-up use the
        // stored result instead of classifying the install again.
        engine::SaveStore::Current().DeleteAll();
        AttributionManager::SetIsUserOrganic(c.organic);
        AttributionManager::SetIsCheckedUserOrganic(true);
        platform::RemoteConfig::Get().SetServerValues(
            {{"inter_ad_capping_time_user_organic", 30}, {"inter_ad_capping_time_user_paid", 10}});
        AdsManager& ads = Ready();
        int done = 0;
        ads.ShowInterstitial(Counter(done), "PanelWin_ClaimDefault");
        Run(6);
        ASSERT_EQ(done, 1);
        // The first ad closes within the six seconds above, so the second request comes 15 to 21
        // seconds after that close. That is short of the 30 seconds for organic users and past the
        // 10 for paid ones.
        Run(15);
        ads.ShowInterstitial(Counter(done), "PanelWin_ClaimDefault");
        EXPECT_EQ(Shows(), c.secondShows ? 2 : 1) << (c.organic ? "organic" : "paid");
        // The call event is logged before the capping check and the passed event after it, so a
        // capped request gives 2 and 1.
        EXPECT_EQ(Funnel("inters_call_show"), 2);
        EXPECT_EQ(Funnel("inters_passed_capping_time"), c.secondShows ? 2 : 1);
        Run(6);
        EXPECT_EQ(done, 2);
    }
}

TEST_F(AdsManagerTest, ARewardedAdClosedRestartsTheInterstitialCapping) {
    AdsManager& ads = Ready();
    ads.ShowRewarded([] {}, "Shop_GetMoreMoney");
    Run(6);
    int done = 0;
    ads.ShowInterstitial(Counter(done), "Shop_Close");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(AdsManagerTest, InterstitialsWaitForTheGateAndObeyTheSwitchAndRemoveAds) {
    struct Case {
        const char* name;
        bool gate;
        bool removeAds;
        bool switchOn;
        // Shows the order of the checks: the switch stops a request before its event is logged,
        // while the closed gate and removed ads stop it after.
        int callShowEvents;
    };
    for (const Case& c : {Case{"new install", false, false, true, 1}, Case{"ads removed", true, true, true, 1},
                          Case{"switched off", true, false, false, 0}}) {
        Restart();
        engine::SaveStore::Current().DeleteAll();
        platform::RemoteConfig::Get().SetServerValues({{"inter_ad_on_off_user_organic", c.switchOn}});
        AdsManager& ads = Ready();
        ads.SetIsCanShowInterAds(c.gate);
        if (c.removeAds) ads.RemoveAds();
        int done = 0;
        ads.ShowInterstitial(Counter(done), "PanelWin_ClaimDefault");
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_EQ(Shows(), 0) << c.name;
        EXPECT_EQ(Funnel("inters_call_show"), c.callShowEvents) << c.name;
        EXPECT_EQ(platform::Journal::Count("attribution", "SendEvent"), c.callShowEvents) << c.name;
        EXPECT_TRUE(ads.IsCanShowAOAWhenBackToGame()) << c.name;
    }
}

TEST_F(AdsManagerTest, ARewardIsPaidAtMostOnceAndOnlyForAnAdWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool fill;
        platform::ShowOutcome show;
        platform::RewardOrder order;
        // How many times the SDK reports the reward for one ad; with 2 the player must still be
        // paid once.
        int callbacks;
        int rewards;
    };
    using O = platform::ShowOutcome;
    using R = platform::RewardOrder;
    // In the second row the reward arrives after the close, so closing the ad must not discard the
    // pending callback. Closing early, failing to display and having no fill pay nothing, and
    // unlike an interstitial's completion the callback then does not run.
    for (const Case& c : {Case{"reward then hidden", true, O::Complete, R::RewardThenHidden, 1, 1},
                          Case{"hidden then reward", true, O::Complete, R::HiddenThenReward, 1, 1},
                          Case{"paid twice by the SDK", true, O::Complete, R::RewardThenHidden, 2, 1},
                          Case{"closed early", true, O::ClosedEarly, R::RewardThenHidden, 1, 0},
                          Case{"fails to display", true, O::DisplayFailed, R::RewardThenHidden, 1, 0},
                          Case{"no fill", false, O::Complete, R::RewardThenHidden, 1, 0}}) {
        Restart();
        auto& script = scenario().max.rewarded;
        script.fill = c.fill;
        script.show = c.show;
        script.rewardOrder = c.order;
        script.rewardCallbacks = c.callbacks;
        AdsManager& ads = Ready();
        int rewards = 0;
        ads.ShowRewarded(Counter(rewards), "PanelWin_ClaimMore");
        Run(8);
        EXPECT_EQ(rewards, c.rewards) << c.name;
        EXPECT_TRUE(ads.IsCanShowAOAWhenBackToGame()) << c.name;
        int completed = 0;
        // The completion event must follow the payout, so a doubled SDK callback may not log it
        // twice either.
        for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
            completed += e->detail["name"] == "rewarded_ad_completed";
        EXPECT_EQ(completed, c.rewards) << c.name;
    }
}

TEST_F(AdsManagerTest, ARewardedRequestWhileAnAdShowsDoesNotTakeThatAdsReward) {
    AdsManager& ads = Ready();
    int first = 0, second = 0;
    ads.ShowRewarded(Counter(first), "PanelWin_ClaimMore");
    Step();
    // The refused request must not replace the callback of the ad on screen. If it did, the
    // counters would end at 0 and 1 instead of 1 and 0.
    ads.ShowRewarded(Counter(second), "Shop_GetMoreMoney");
    Run(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdsManagerTest, TryToReInitDoesNothingBeforeInit) {
    StartServices();
    // The consent answer is still outstanding here, so a start would be too early. The later count
    // of 1 also shows that this call did not cause a second start.
    AdsManager::Instance()->TryToReInit();
    EXPECT_EQ(platform::Journal::Count("max", "InitializeSdk"), 0);
    // The consent update answers, then the ads start.
    Run(1);
    EXPECT_EQ(platform::Journal::Count("max", "InitializeSdk"), 1);
}

TEST_F(AdsManagerTest, TryToReInitStartsTheSdkThatHadNoNetwork) {
    scenario().device.networkReachable = false;
    StartServices();
    Run(2);
    EXPECT_FALSE(platform::MaxSdk::Get().IsInitialized());
    platform::Device::SetNetworkReachable(true);
    AdsManager::Instance()->TryToReInit();
    Run(1);
    EXPECT_TRUE(platform::MaxSdk::Get().IsInitialized());
}

TEST_F(AdsManagerTest, TheAppIsPausedAroundAFullScreenAdInTheScriptedOrder) {
    struct Case {
        platform::PauseOrder pause;
        platform::ResumeOrder resume;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{platform::PauseOrder::PauseThenDisplayed, platform::ResumeOrder::HiddenThenResume,
                               {"Pause", "OnAdDisplayed", "OnAdHidden", "Resume"}},
                          Case{platform::PauseOrder::DisplayedThenPause, platform::ResumeOrder::ResumeThenHidden,
                               {"OnAdDisplayed", "Pause", "Resume", "OnAdHidden"}}}) {
        Restart();
        scenario().max.pauseOrder = c.pause;
        scenario().max.resumeOrder = c.resume;
        AdsManager& ads = Ready();
        ads.ShowInterstitial(nullptr, "PanelWin_ClaimDefault");
        Step(2);
        EXPECT_TRUE(engine().paused());
        ASSERT_TRUE(platform::MaxSdk::Get().placeholder().has_value());
        // The countdown runs on real time, since game time stands still while the app is paused.
        EXPECT_EQ(platform::MaxSdk::Get().placeholder()->Countdown(engine::Time::realtimeSinceStartup()), 5);
        const float gameTime = engine::Time::time();
        Run(3);
        EXPECT_EQ(engine::Time::time(), gameTime);
        Run(3);
        EXPECT_FALSE(engine().paused());
        std::vector<std::string> seen;
        for (const auto& e : platform::Journal::Entries())
            if (e.call == "Pause" || e.call == "Resume" || e.call == "OnAdDisplayed" || e.call == "OnAdHidden")
                seen.push_back(e.call);
        EXPECT_EQ(seen, c.order);
    }
}

TEST_F(AdsManagerTest, LoadFailuresRetryWithABackOffThatStopsAt64Seconds) {
    scenario().max.interstitial.fill = false;
    StartServices();
    // The eight waits add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 + 64 = 254 seconds, and 270 leaves
    // room for the load latencies between them.
    Run(270);
    std::vector<double> loads;
    for (const auto* e : platform::Journal::Find("max", "LoadInterstitial")) loads.push_back(e->time);
    ASSERT_GE(loads.size(), 9u);
    const double latency = scenario().max.interstitial.loadLatency;
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // A load fails only after its latency, and the wait starts then, so the gap between two
    // requests is wait plus latency. Nine loads give eight gaps.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(loads[i + 1] - loads[i], expected[i] + latency, 0.05) << i;
}

TEST_F(AdsManagerTest, APaidImpressionGoesToAnalyticsAndAttribution) {
    scenario().max.interstitial.revenue = 0.025;
    AdsManager& ads = Ready();
    ads.ShowInterstitial(nullptr, "PanelWin_ClaimDefault");
    Run(1);
    const nlohmann::ordered_json* impression = nullptr;
    for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
        if (e->detail["name"] == "ad_impression") impression = &e->detail["params"];
    ASSERT_NE(impression, nullptr);
    std::vector<std::string> keys;
    // The ordered JSON type keeps insertion order, so this checks the order of the parameters as
    // well as their names.
    for (const auto& [k, v] : impression->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "placement",
                                              "value", "currency"}));
    EXPECT_DOUBLE_EQ((*impression)["value"].get<double>(), 0.025);
    EXPECT_EQ((*impression)["ad_format"], "INTER");
    const auto revenue = platform::Journal::Find("attribution", "LogAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]->detail["currency"], "USD");
    EXPECT_EQ(revenue[0]->detail["additional"]["value"], "0.025");
}

TEST_F(AdsManagerTest, TheNativeAdTakesEveryNthInterstitialSlotWhenThePluginIsReady) {
    scenario().android.android = true;
    // A frequency of 2 puts two MAX ads before a native one. The capping time of 0 keeps capping
    // from refusing requests that come a few seconds apart.
    platform::RemoteConfig::Get().SetServerValues({{"native_inter_frequency_capping", 2}, {"inter_ad_capping_time_user_organic", 0}});
    AdsManager& ads = Ready();
    std::vector<int> nativeAfterEach;
    for (int i = 0; i < 7; ++i) {
        const int before = NativeShows();
        int done = 0;
        ads.ShowInterstitial(Counter(done), "PanelWin_ClaimDefault");
        // The native ad's completion runs at its show request.
        if (NativeShows() > before) {
            EXPECT_EQ(done, 1);
        }
        Run(7);
        EXPECT_EQ(done, 1);
        // Stores the running total, so a step up marks a slot that the native ad took: the third
        // and the seventh.
        nativeAfterEach.push_back(NativeShows());
    }
    // MAX, MAX, native, MAX, MAX, then MAX again while the plugin is still loading, then native.
    EXPECT_EQ(nativeAfterEach, (std::vector<int>{0, 0, 1, 1, 1, 1, 2}));
}

}  // namespace
}  // namespace fifteen::testing
