/*
 * Tests what fills the bottom of the screen: the medium rectangle and the native banner in turn in
 * the lobby, the native banner alone in play, and nothing once the zone is hidden or ads are
 * removed. Zone prepares the screen and the remote values, starts the services and returns the
 * controller, so a scenario has to be set before it is called. The tests then drive the controller
 * directly or through the hooks and let simulated time run. They judge the outcome by the views
 * that are up and by the calls in the journal.
 */
#include "engine/core/Screen.h"
#include "game/core/ServiceHooks.h"
#include "game/services/AdsManager.h"
#include "game/services/ServiceHooksInstaller.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/services/ads/NativeBannerController.h"
#include "platform/MaxSdk.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class BottomZoneTest : public ServicesFixture {
protected:
    MrecBannerController& Zone(nlohmann::json remote = nlohmann::json::object()) {
        // The height of 1280 is repeated in the rectangle-height test, so the two must change
        // together.
        engine::Screen::SetSize(720, 1280);
        nlohmann::json values = {{"time_refresh_mrec_banner", 5}, {"time_auto_close_mrec_banner", 12}};
        // Keys from the caller replace the defaults of a 5 s pass and a 12 s auto-close; the
        // others stay.
        values.update(remote);
        platform::RemoteConfig::Get().SetServerValues(values);
        StartServices();
        ServiceHooksInstaller::Install();
        // Gives the SDKs and the remote fetch time to finish, so the timings in the tests count
        // from the moment a banner is shown.
        Run(2);
        return *MrecBannerController::I();
    }
    // Asks the simulated SDK what is on screen rather than trusting the controller's own state. It
    // does not tell who put the rectangle up.
    static bool MrecVisible() {
        for (const auto& v : platform::MaxSdk::Get().VisibleViews())
            if (v.mrec) return true;
        return false;
    }
    // False as well while the controller or its view does not exist.
    static bool NativeVisible() {
        NativeBannerController* native = NativeBannerController::Instance();
        return native && native->nativeBannerView && native->nativeBannerView->gameObject()->activeSelf();
    }
    static int Calls(const char* call) { return platform::Journal::Count("max", call); }
    static int Events(const std::string& name) {
        int n = 0;
        for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
            if (e->detail["name"] == name) ++n;
        return n;
    }
};

TEST_F(BottomZoneTest, TheLobbyRotatesTheMediumRectangleForItsAutoCloseTimeThenTheNativeBanner) {
    MrecBannerController& zone = Zone();
    ServiceHooks::Banner().ShowBanner();
    EXPECT_TRUE(MrecVisible());
    EXPECT_TRUE(zone.IsMrecInZone());
    EXPECT_FALSE(NativeVisible());
    // A pass at 5 s finds it up and starts no second auto-close, so it stays its 12 s.
    Run(11.5);
    EXPECT_TRUE(MrecVisible());
    // Now 12.5 s after the show, just past the 12 s auto-close.
    Run(1);
    EXPECT_FALSE(MrecVisible());
    EXPECT_FALSE(zone.IsMrecInZone());
    EXPECT_TRUE(NativeVisible());
    // The pass at 15 s brings it back for another 12 s.
    Run(3);
    EXPECT_TRUE(MrecVisible());
    // Now 25.5 s. The second showing began at 15 s and lasts until 27 s, so a timer left from the
    // first one would show up here as an early close.
    Run(10);
    EXPECT_TRUE(MrecVisible());
}

TEST_F(BottomZoneTest, PlayShowsTheNativeBannerAloneAndTheResultSceneEmptiesTheZone) {
    MrecBannerController& zone = Zone();
    ServiceHooks::Banner().ShowBanner();
    // Hide followed by the small banner is the change from lobby to play: the hide has to end the
    // rotation, not just the current view.
    ServiceHooks::Banner().HideBanner();
    ServiceHooks::Banner().ShowSmallBanner();
    EXPECT_FALSE(MrecVisible());
    EXPECT_TRUE(NativeVisible());
    // Auto-closes and passes of the lobby are gone with it.
    Run(20);
    // Those 20 s would have held passes at 5, 10, 15 and 20 s, and each could have brought the
    // rectangle back.
    EXPECT_FALSE(MrecVisible());
    ServiceHooks::Banner().HideBanner();
    EXPECT_FALSE(NativeVisible());
    EXPECT_FALSE(zone.IsMrecInZone());
    EXPECT_FALSE(zone.IsShow());
}

TEST_F(BottomZoneTest, TheRotationYieldsToTheSwitchAMissingRectangleAndTheResultScenesOwn) {
    struct Case {
        const char* name;
        bool switchOn;
        bool fill;
        bool resultMrec;
    };
    for (const Case& c : {Case{"switch off", false, true, false}, Case{"never loads", true, false, false},
                          Case{"result rectangle up", true, true, true}}) {
        // Each case needs a fresh app. The scenario is set after the restart and before Zone
        // starts the services.
        Restart();
        scenario().max.mrec.fill = c.fill;
        MrecBannerController& zone = Zone({{"mrec_banner_on_off_user_organic", c.switchOn}});
        // Puts the rectangle up on behalf of the result scene before the zone asks for it.
        if (c.resultMrec) AdsManager::Instance()->ShowMRec();
        // Start-up may already have created a rectangle, so only the calls made after this point
        // are compared.
        const int creates = Calls("CreateMRec");
        zone.ShowBanner();
        // Eleven seconds hold three passes, at 0, 5 and 10 s, which is the 3 expected below when
        // the rectangle never loads.
        Run(11);
        EXPECT_FALSE(zone.IsMrecInZone()) << c.name;
        // A position update would mean that the zone had moved a rectangle it does not own.
        EXPECT_EQ(Calls("UpdateMRecPosition"), 0) << c.name;
        // The native banner fills in for a missing rectangle but stays away while the result
        // scene's rectangle is up.
        EXPECT_EQ(NativeVisible(), !c.resultMrec) << c.name;
        // A rectangle that never loads is asked for again at every pass.
        EXPECT_EQ(Calls("CreateMRec") - creates, c.switchOn && !c.fill ? 3 : 0) << c.name;
    }
}

TEST_F(BottomZoneTest, RemovedAdsLeaveTheZoneEmpty) {
    MrecBannerController& zone = Zone();
    AdsManager::Instance()->RemoveAds();
    zone.ShowBanner();
    zone.ShowSmallBanner();
    Run(1);
    EXPECT_FALSE(MrecVisible());
    EXPECT_FALSE(NativeVisible());
    // Requests made after the removal are not remembered either: the zone does not count as shown.
    EXPECT_FALSE(zone.IsShow());
}

TEST_F(BottomZoneTest, TheNativeBannerRectIsAsTallAsTheRectanglePlus150) {
    MrecBannerController& zone = Zone();
    const float canvas = zone._canvasRect->height();
    // The rectangle is 250 units high; density turns that into pixels and canvas / 1280 turns
    // pixels into canvas units. With a density of 2 and a canvas 1920 high, that is 250 * 2 * 1.5
    // + 150 = 900, and the position checked below is half of it, 450.
    const float expected = 250 * platform::MaxSdk::Get().GetScreenDensity() * canvas / 1280 + 150;
    EXPECT_NEAR(zone._nativeBannerRect->sizeDelta().y, expected, 0.01);
    EXPECT_NEAR(zone._nativeBannerRect->anchoredPosition().y, expected / 2, 0.01);
}

TEST_F(BottomZoneTest, OffAndroidNoPluginCallIsMadeButEachRequestIsLogged) {
    MrecBannerController& zone = Zone({{"banner_native_refresh_time", 10}});
    zone.ShowSmallBanner();
    Run(25);
    EXPECT_EQ(platform::Journal::Find("android").size(), 0u);
    // Requests fall at 0, 10 and 20 s. The next is due at 30 s, so hiding and showing at 25 s must
    // not add one.
    EXPECT_EQ(Events("ad_banner_request"), 3);
    // Hiding and showing again does not ask sooner than once per period.
    zone.HideBanner();
    zone.ShowSmallBanner();
    Run(1);
    EXPECT_EQ(Events("ad_banner_request"), 3);
}

TEST_F(BottomZoneTest, OnAndroidThePluginCallsComeInOrderWithTheirTypesAndItsRevenueIsReported) {
    scenario().android.android = true;
    // The raw messages mix good and bad input: one valid payment, an unknown event, a negative
    // amount, text that is not JSON and an amount of the wrong type. The bad ones must be logged
    // without stopping those that follow.
    scenario().android.bannerEvents = {
        R"({"eventName":"AdLoaded"})",
        R"({"eventName":"AdImpression"})",
        R"({"eventName":"PaidEvent","valueMicros":2500000,"currencyCode":"EUR","precisionType":3})",
        R"({"eventName":"Mystery"})",
        R"({"eventName":"PaidEvent","valueMicros":-5,"currencyCode":"EUR"})",
        "not json",
        R"({"eventName":"PaidEvent","valueMicros":"lots"})"};
    MrecBannerController& zone = Zone();
    zone.ShowSmallBanner();
    Run(2);
    std::vector<std::string> calls;
    // Keeps the calls into the ad plugin's package and cuts each to the text after its last dot,
    // so "com.example.admoblibrary.NativeAdOverlay.showNativeAd" becomes "showNativeAd".
    for (const auto* e : platform::Journal::Find("android"))
        if (e->call.rfind("com.example.admoblibrary", 0) == 0)
            calls.push_back(e->call.substr(e->call.rfind('.') + 1));
    // Set-up, settings (again after the fetch), attribution, then the show and the view's first request.
    EXPECT_EQ(calls, (std::vector<std::string>{"getInstance", "setupLayout", "initialize", "initialize",
                                               "setAttributionData", "showNativeAd", "loadNativeAd"}));
    EXPECT_EQ(platform::Journal::Count("android", "BadCall"), 0);
    EXPECT_EQ(Events("ad_banner_loaded"), 1);
    EXPECT_EQ(Events("ad_banner_impression"), 1);
    EXPECT_TRUE(log().Contains("[NativeBannerController] OnAdEvent: {\"eventName\":\"Mystery\"}"));
    EXPECT_TRUE(log().Contains("[NativeBannerController] Failed to parse ad event JSON: "));
    EXPECT_TRUE(log().Contains("negative valueMicros"));
    // One revenue report: the well-formed one, in its own currency.
    std::vector<const platform::JournalEntry*> impressions;
    for (const auto* e : platform::Journal::Find("analytics", "LogEvent"))
        if (e->detail["name"] == "ad_impression" && e->detail["params"]["ad_platform"] == "Admob")
            impressions.push_back(e);
    // Has to stop the test on failure, because the lines below index the first element.
    ASSERT_EQ(impressions.size(), 1u);
    // The amount arrives in millionths: 2500000 / 1000000 = 2.5.
    EXPECT_DOUBLE_EQ(impressions[0]->detail["params"]["value"].get<double>(), 2.5);
    EXPECT_EQ(impressions[0]->detail["params"]["currency"], "EUR");
    EXPECT_EQ(impressions[0]->detail["params"]["ad_source_id"], "");
    const auto revenue = platform::Journal::Find("attribution", "LogAdRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]->detail["currency"], "EUR");
    EXPECT_DOUBLE_EQ(revenue[0]->detail["revenue"].get<double>(), 2.5);
}

TEST_F(BottomZoneTest, APluginThatCannotBeReachedIsLoggedAndLeavesTheGameGoingOn) {
    for (auto kind : {platform::PluginInstance::Null, platform::PluginInstance::Throw}) {
        Restart();
        scenario().android.android = true;
        scenario().android.bannerPlugin = kind;
        scenario().android.fullscreenPlugin = kind;
        MrecBannerController& zone = Zone();
        zone.ShowSmallBanner();
        Run(2);
        // The view belongs to the game, so it shows even when the plugin behind it cannot be
        // reached, and the request is still logged once.
        EXPECT_TRUE(NativeVisible());
        EXPECT_EQ(
            platform::Journal::Count("android", "com.example.admoblibrary.NativeAdOverlay.showNativeAd"), 0);
        EXPECT_EQ(Events("ad_banner_request"), 1);
        if (kind == platform::PluginInstance::Throw) {
            EXPECT_TRUE(log().Contains("Failed to initialize the native banner plugin: "));
            EXPECT_TRUE(log().Contains("Failed to initialize Android components for ads: "));
        }
    }
}

}  // namespace
}  // namespace fifteen::testing
