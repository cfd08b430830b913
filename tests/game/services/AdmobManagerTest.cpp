/*
 * Tests the AdMob interstitial, rewarded and app-open ads, both through the AdsManager facade and
 * directly on their managers. Most tests set the scenario and remote values, start the services,
 * let a first request trigger the load, then request again and advance time until the ad has run
 * its course. The completion counters, the flag for app-open ads on return, the capping stamp and
 * the Journal together show the outcome. Scenario and remote values are set before the services
 * start, because loading begins from there.
 */
#include "engine/data/SaveStore.h"
#include "game/core/Static.h"
#include "game/services/AdsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ads/AdmobAOAManager.h"
#include "game/services/ads/AdmobManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using platform::AdmobLoad;
using platform::AdmobShow;
using platform::ResumeOrder;

class AdmobManagerTest : public ServicesFixture {
protected:
    void TearDown() override {
        // This flag is static and outlives the fixture, so a test that sets it would otherwise
        // leak it into the next one.
        Static::IsInGame = false;
        ServicesFixture::TearDown();
    }

    // MAX has nothing, so every request goes on to AdMob; AdMob has loaded one of each.
    AdsManager& AdmobOnly() {
        scenario().max.interstitial.fill = false;
        scenario().max.rewarded.fill = false;
        // With the cappings at zero, the priming requests and earlier ads cannot hold back the
        // request under test.
        platform::RemoteConfig::Get().SetServerValues({{"inter_ad_capping_time_user_organic", 0},
                                                       {"time_pause_to_show_AOA", 0},
                                                       {"open_ad_capping_time", 0}});
        StartServices();
        Run(2);
        AdsManager& ads = *AdsManager::Instance();
        ads.SetIsCanShowInterAds(true);
        // The first requests find nothing held and start the loads.
        ads.ShowInterstitial(nullptr, "prime");
        ads.ShowRewarded(nullptr, "prime");
        // Gives the loads time to finish, so the caller's next request finds an ad unless the
        // scenario made the load fail.
        Run(1);
        return ads;
    }

    static AdmobManager& Admob() { return *AdmobManager::Instance(); }
    static int Count(const char* call) { return platform::Journal::Count("admob", call); }
    // The loop keeps overwriting the match, so the latest event of that name wins; null means
    // there was none. The pointer leads into the Journal's own entry and is not a copy.
    static const nlohmann::ordered_json* LastEvent(const std::string& name) {
        const nlohmann::ordered_json* found = nullptr;
        for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
            if (e->detail["name"] == name) found = &e->detail;
        return found;
    }
};

TEST_F(AdmobManagerTest, AFacadeInterstitialOnAdmobCompletesOnceWhateverTheAdAndThePauseDo) {
    struct Case {
        const char* name;
        AdmobLoad load;
        AdmobShow show;
        bool pause;
        ResumeOrder resume;
        // Whether the ad really got on screen, which is what stamps the capping. An early close
        // counts as shown; a failure to open does not, even though an ad was loaded.
        bool shown;
    };
    const Case cases[] = {
        {"complete, hidden then resume", AdmobLoad::Ad, AdmobShow::Complete, true,
         ResumeOrder::HiddenThenResume, true},
        {"complete, resume then hidden", AdmobLoad::Ad, AdmobShow::Complete, true,
         ResumeOrder::ResumeThenHidden, true},
        {"closed early", AdmobLoad::Ad, AdmobShow::ClosedEarly, true, ResumeOrder::HiddenThenResume, true},
        {"no pause", AdmobLoad::Ad, AdmobShow::Complete, false, ResumeOrder::HiddenThenResume, true},
        {"fails to open", AdmobLoad::Ad, AdmobShow::FailedToOpen, true, ResumeOrder::HiddenThenResume, false},
        {"load error", AdmobLoad::Error, AdmobShow::Complete, true, ResumeOrder::HiddenThenResume, false},
        {"load with neither ad nor error", AdmobLoad::Neither, AdmobShow::Complete, true,
         ResumeOrder::HiddenThenResume, false},
    };
    for (const Case& c : cases) {
        // Restart and an emptied save store give each case a fresh start, so no stamp or flag from
        // the case before can satisfy its checks.
        Restart();
        engine::SaveStore::Current().DeleteAll();
        scenario().admob.interstitial.load = c.load;
        scenario().admob.interstitial.show = c.show;
        scenario().admob.pauseApp = c.pause;
        scenario().admob.resumeOrder = c.resume;
        AdsManager& ads = AdmobOnly();
        Static::IsInGame = true;
        const bool loaded = c.load == AdmobLoad::Ad;
        int done = 0;
        ads.ShowInterstitial([&done] { ++done; }, "PanelWin_ClaimDefault");
        // With an ad held, the completion waits for the ad to end. With a load error or an empty
        // answer there is nothing to wait for, so it runs inside the call.
        EXPECT_EQ(done, loaded ? 0 : 1) << c.name;
        // The return flag is off from the moment a held ad is requested, before the app pauses.
        // Without an ad it must be on again as soon as the call returns.
        EXPECT_EQ(ads.IsCanShowAOAWhenBackToGame(), !loaded) << c.name;
        Run(8);
        // For the cases without an ad this second look proves that the completion, already run
        // once inside the call, does not run again later.
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_TRUE(ads.IsCanShowAOAWhenBackToGame()) << c.name;
        // An ad that fails to open still counts as one show call, so this follows the load and not
        // the shown column.
        EXPECT_EQ(Count("Show INTERSTITIAL"), loaded ? 1 : 0) << c.name;
        // The close stamps this side's capping; a failure or no ad does not.
        EXPECT_EQ(Admob().TimeCloseAds() > 0, c.shown) << c.name;
        // The ad's own pause brings no app-open ad on return, whichever came first.
        EXPECT_EQ(Count("Show APP_OPEN"), 0) << c.name;
        EXPECT_FALSE(ads.IsShowLoadingBackToGame()) << c.name;
    }
}

TEST_F(AdmobManagerTest, AFacadeRewardedAdOnAdmobPaysAtMostOnceAndOnlyWhenItRanToItsEnd) {
    struct Case {
        AdmobShow show;
        // How many times the SDK reports the reward. Two reports for a completed ad still pay
        // once, and one report for an ad closed early pays nothing.
        int sdkRewards;
        int paid;
    };
    for (const Case& c :
         {Case{AdmobShow::Complete, 0, 0}, Case{AdmobShow::Complete, 1, 1}, Case{AdmobShow::Complete, 2, 1},
          Case{AdmobShow::ClosedEarly, 1, 0}, Case{AdmobShow::FailedToOpen, 1, 0}}) {
        Restart();
        scenario().admob.rewarded.show = c.show;
        scenario().admob.rewarded.rewards = c.sdkRewards;
        AdsManager& ads = AdmobOnly();
        Static::IsInGame = true;
        int paid = 0;
        ads.ShowRewarded([&paid] { ++paid; }, "PanelWin_ClaimMore");
        EXPECT_FALSE(ads.IsCanShowAOAWhenBackToGame());
        // Payment is read after the ad has had time to close, since an early close has to be known
        // before the reward can be refused.
        Run(8);
        EXPECT_EQ(paid, c.paid) << static_cast<int>(c.show) << " " << c.sdkRewards;
        EXPECT_TRUE(ads.IsCanShowAOAWhenBackToGame());
        EXPECT_EQ(Count("Show APP_OPEN"), 0);
        // A closed rewarded ad restarts this side's capping; one that failed to open does not.
        EXPECT_EQ(Admob().TimeCloseAds() > 0, c.show != AdmobShow::FailedToOpen);
    }
}

TEST_F(AdmobManagerTest, ARewardedAdNotYetLoadedStartsALoadAndGivesTheReturnFlagBack) {
    StartServices();
    Run(2);
    // Both requests add to the same counter, so ending at 1 means that the request without an ad
    // did not leave its reward behind to be paid later.
    int paid = 0;
    Admob().ShowRewarded([&paid] { ++paid; }, "Shop_GetMoreMoney");
    EXPECT_TRUE(log().Contains("Rewarded ad is not ready yet."));
    EXPECT_TRUE(AdsManager::Instance()->IsCanShowAOAWhenBackToGame());
    Run(1);
    Admob().ShowRewarded([&paid] { ++paid; }, "Shop_GetMoreMoney");
    Run(8);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdmobManagerTest, EveryInterstitialRequestCompletesExactlyOnceAlsoWithAdsRemovedOrAnAdOnScreen) {
    AdmobOnly();
    int first = 0, second = 0;
    // Called on the AdMob manager directly, so MAX is not asked first.
    Admob().ShowInterstitial([&first] { ++first; }, "PanelWin_ClaimDefault");
    Step();
    // A second request while the first ad is up is done at once and leaves the first completion alone.
    Admob().ShowInterstitial([&second] { ++second; }, "PanelLose_Retry");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Run(8);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    AdsManager::Instance()->RemoveAds();
    int removed = 0;
    Admob().ShowInterstitial([&removed] { ++removed; }, "PanelWin_ClaimDefault");
    // With ads removed the completion still runs, and inside the call, so the game flow waiting
    // for it is not held up.
    EXPECT_EQ(removed, 1);
}

TEST_F(AdmobManagerTest, AStoredCompletionIsClearedBeforeItRunsSoARequestFromItIsNotLost) {
    AdmobOnly();
    // If the stored completion were cleared after running, a request made from inside it could be
    // wiped out. An outer count of 2 would mean a repeated completion, and an inner count of 0 a
    // lost request.
    int inner = 0, outer = 0;
    Admob().ShowInterstitial(
        [&] {
            ++outer;
            // Asked from inside the completion: AdMob has no ad held now, so done at once.
            Admob().ShowInterstitial([&inner] { ++inner; }, "PanelLose_Retry");
        },
        "PanelWin_ClaimDefault");
    Run(8);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
}

TEST_F(AdmobManagerTest, RevenueGoesToAnalyticsAndAttributionInTheAdsOwnCurrency) {
    struct Case {
        // Millionths of a currency unit: 1500000 must be reported as 1.5 and 2500000 as 2.5.
        std::int64_t micros;
        bool responseInfo;
        double value;
    };
    for (const Case& c : {Case{1500000, true, 1.5}, Case{2500000, false, 2.5}}) {
        Restart();
        scenario().admob.interstitial.valueMicros = c.micros;
        scenario().admob.interstitial.currency = "EUR";
        scenario().admob.interstitial.responseInfo = c.responseInfo;
        AdmobOnly();
        // A null completion is accepted here, as the ad is shown just for its revenue event.
        Admob().ShowInterstitial(nullptr, "PanelWin_ClaimDefault");
        Run(1);
        const auto* impression = LastEvent("ad_impression");
        ASSERT_NE(impression, nullptr);
        const auto& p = (*impression)["params"];
        // Comparing the keys as a vector fixes their order as well as their names; ordered_json
        // keeps the order in which they were inserted.
        std::vector<std::string> keys;
        for (const auto& [k, v] : p.items()) keys.push_back(k);
        EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source_id", "ad_source_name", "value",
                                                  "precision", "currency"}));
        EXPECT_EQ(p["ad_platform"], "Admob");
        EXPECT_DOUBLE_EQ(p["value"].get<double>(), c.value);
        EXPECT_EQ(p["currency"], "EUR");
        EXPECT_EQ(p["precision"], "Precise");
        // Both sides are booleans: the source name is empty exactly when the ad carries no
        // response info.
        EXPECT_EQ(p["ad_source_name"] == "", !c.responseInfo);
        const auto revenue = platform::Journal::Find("attribution", "LogAdRevenue");
        ASSERT_FALSE(revenue.empty());
        EXPECT_EQ(revenue.back()->detail["currency"], "EUR");
        EXPECT_DOUBLE_EQ(revenue.back()->detail["revenue"].get<double>(), c.value);
    }
}

TEST_F(AdmobManagerTest, APaidUserGetsThePaidSwitchButTheOrganicCappingCountedFromThisSide) {
    scenario().max.interstitial.fill = false;
    // The user is marked as paid and checked before the services start, so the paid switch applies
    // from the first request.
    AttributionManager::SetIsUserOrganic(false);
    AttributionManager::SetIsCheckedUserOrganic(true);
    platform::RemoteConfig::Get().SetServerValues({{"inter_ad_capping_time_user_organic", 30},
                                                   {"inter_ad_capping_time_user_paid", 0},
                                                   {"inter_ad_on_off_user_paid", true}});
    StartServices();
    Run(2);
    // This request finds no ad and starts the load, so it adds nothing to the show count; the one
    // after it makes the count 1.
    Admob().ShowInterstitial(nullptr, "prime");
    Run(1);
    Admob().ShowInterstitial([] {}, "PanelWin_ClaimDefault");
    Run(8);
    ASSERT_EQ(Count("Show INTERSTITIAL"), 1);
    // Comes soon after the first ad closed. The paid capping of 0 would let it through, while the
    // organic 30 holds it back, so the count stays at 1.
    Admob().ShowInterstitial([] {}, "PanelWin_ClaimDefault");
    Run(1);
    EXPECT_EQ(Count("Show INTERSTITIAL"), 1);
}

TEST_F(AdmobManagerTest, LoadFailuresRetryWithABackOffInGameTime) {
    scenario().admob.interstitial.load = AdmobLoad::Error;
    StartServices();
    Run(2);
    Admob().ShowInterstitial(nullptr, "prime");
    // Game time stands still: no retry comes.
    engine::Time::SetTimeScale(0);
    // The run still advances frames, but the retry waits in scaled time, so the first load remains
    // alone.
    Run(10);
    EXPECT_EQ(Count("Load INTERSTITIAL"), 1);
    engine::Time::SetTimeScale(1);
    Run(40);
    std::vector<double> loads;
    for (const auto* e : platform::Journal::Find("admob", "Load INTERSTITIAL")) loads.push_back(e->time);
    // Guards the indexing below, which reads up to the fourth load.
    ASSERT_GE(loads.size(), 5u);
    const double latency = scenario().admob.interstitial.loadLatency;
    // Each gap is the wait plus the time the failed load itself took, and the wait doubles from 4
    // to 8. The gap between the first two loads is not checked, as it contains the frozen stretch.
    EXPECT_NEAR(loads[2] - loads[1], 4 + latency, 0.05);
    EXPECT_NEAR(loads[3] - loads[2], 8 + latency, 0.05);
    EXPECT_TRUE(log().Contains("Interstitial ad failed to load an ad with error : No fill."));
}

TEST_F(AdmobManagerTest, AnEmptyRemoteUnitNeverReachesTheSdk) {
    platform::RemoteConfig::Get().SetServerValues({{"INTER_IMAGE_AD_UNIT_ID", ""}, {"OPEN_AD_UNIT_ID", ""}});
    auto settings = Settings();
    // The built-in defaults are emptied along with the served values; otherwise a default could
    // stand in and the empty case would not be reached.
    settings.remoteUnitDefaults["INTER_IMAGE_AD_UNIT_ID"] = "";
    settings.remoteUnitDefaults["OPEN_AD_UNIT_ID"] = "";
    StartServices(settings);
    Run(2);
    // The interstitial falls back to the unit in the settings, whereas the app-open ad has its
    // loads switched off.
    EXPECT_EQ(Admob().InterstitialAdUnitId, settings.admobInterstitialUnit);
    EXPECT_EQ(Count("Load APP_OPEN"), 0);
    EXPECT_TRUE(log().Contains("OPEN_AD_UNIT_ID is empty; app-open ads are off"));
    for (const auto* e : platform::Journal::Find("admob")) {
        // Entries without a unit are skipped, since reading a missing key on a const JSON object
        // is not allowed.
        if (e->detail.contains("unit")) {
            EXPECT_NE(e->detail["unit"], "") << e->call;
        }
    }
}

TEST_F(AdmobManagerTest, TheAppOpenAdRetriesFailedLoadsAndReplacesAnAdThatFailedOrExpired) {
    // One entry is used per load: an error, an empty answer and then an ad make the three loads
    // expected after 10 s. The fourth replaces the ad that failed to open, the fifth the expired
    // one.
    scenario().admob.appOpen.loads = {AdmobLoad::Error, AdmobLoad::Neither, AdmobLoad::Ad, AdmobLoad::Ad,
                                      AdmobLoad::Ad};
    scenario().admob.appOpen.shows = {AdmobShow::FailedToOpen};
    StartServices();
    Run(10);
    AdmobAOAManager& aoa = *AdmobAOAManager::I();
    ASSERT_EQ(Count("Load APP_OPEN"), 3);
    ASSERT_TRUE(aoa.IsReadyToShow());
    // Failed to open: dropped, and a fresh one comes.
    aoa.ShowAd();
    Run(1);
    EXPECT_EQ(Count("Load APP_OPEN"), 4);
    EXPECT_TRUE(aoa.IsReadyToShow());
    // Four hours later it has expired: not shown, replaced.
    platform::Clock::Advance(std::chrono::hours(4));
    EXPECT_FALSE(aoa.IsReadyToShow());
    // Asking for the expired ad is what starts its replacement, which is ready after the next
    // second.
    aoa.ShowAd();
    EXPECT_TRUE(log().Contains("App open ad is not ready yet."));
    Run(1);
    EXPECT_EQ(Count("Load APP_OPEN"), 5);
    EXPECT_TRUE(aoa.IsReadyToShow());
    // Two ads were dropped on the way, and neither may be touched after its destroy.
    EXPECT_EQ(Count("UsedAfterDestroy"), 0);
}

}  // namespace
}  // namespace fifteen::testing
