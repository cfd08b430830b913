/*
 * Follows how the AdMob side shares the banner place with the MAX banner, and how its medium
 * rectangle views are made and reused. Started serves remote values with short timings and hands
 * back the running manager; the tests then show or hide ads, advance time and count created views
 * and MAX calls. Most checks hang on two clocks, a refresh pass each 5 s and an auto-close after
 * 12 s, so the Run lengths are chosen around those moments.
 */
#include "game/services/AdsManager.h"
#include "game/services/ads/AdmobManager.h"
#include "platform/AdmobSdk.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class AdmobBannerViewsTest : public ServicesFixture {
protected:
    // The caller's keys replace the defaults one by one: passing just collapsible_ad_on_off as
    // false keeps the 5, 12 and 8 second timings.
    AdmobManager& Started(nlohmann::json remote = nlohmann::json::object()) {
        nlohmann::json values = {{"collapsible_ad_on_off", true},
                                 {"time_refresh_banner", 5},
                                 {"time_auto_close_collap_banner", 12},
                                 {"time_auto_close_normal_banner", 8}};
        values.update(remote);
        platform::RemoteConfig::Get().SetServerValues(values);
        StartServices();
        Run(2);
        return *AdmobManager::Instance();
    }
    static bool CollapsibleVisible() {
        // The height limit keeps a 300x250 medium rectangle from being taken for a banner. A view
        // that is visible but still loading does not count either.
        for (const auto& v : platform::admob::AdmobSdk::Get().Views())
            if (v->visible() && v->loaded() && v->size().height < 250) return true;
        return false;
    }
    static int Max(const char* call) { return platform::Journal::Count("max", call); }
    static int Created() { return platform::admob::AdmobSdk::Get().bannerViewsCreated(); }
};

TEST_F(AdmobBannerViewsTest, WithCollapsibleBannersOffOnlyTheMaxBannerShows) {
    AdmobManager& admob = Started({{"collapsible_ad_on_off", false}});
    admob.ShowBanner();
    Run(10);
    EXPECT_EQ(Max("ShowBanner"), 1);
    EXPECT_EQ(Created(), 0);
    EXPECT_TRUE(admob._bannerZone->activeSelf());
}

TEST_F(AdmobBannerViewsTest, TheCollapsibleBannerTakesThePlaceForItsOwnTimeThenHandsItBack) {
    AdmobManager& admob = Started();
    admob.ShowBanner();
    Run(1);
    EXPECT_TRUE(CollapsibleVisible());
    EXPECT_TRUE(admob.IsCollapsibleShow());
    EXPECT_GE(Max("HideBanner"), 1);
    // Passes at 5 and 10 s reload the same view and start no second auto-close.
    Run(10.5);
    // 11.5 s after the show, just short of the 12 s auto-close.
    EXPECT_TRUE(CollapsibleVisible());
    Run(1.5);
    // At 13 s the auto-close has passed, and the next refresh pass at 15 s has not come yet.
    EXPECT_FALSE(CollapsibleVisible());
    EXPECT_EQ(Max("ShowBanner"), 1);
    // The next pass makes the view again; it holds the place another 12 s.
    Run(3.5);
    EXPECT_EQ(Created(), 2);
    EXPECT_TRUE(CollapsibleVisible());
    Run(10);
    // At 26.5 s the second view has been up for about 11.5 s since the pass at 15 s, so it still
    // holds the place.
    EXPECT_TRUE(CollapsibleVisible());
}

TEST_F(AdmobBannerViewsTest, HidingCancelsThePendingAutoCloseAndAFailedLoadGivesThePlaceToMax) {
    AdmobManager& admob = Started();
    admob.ShowBanner();
    Run(1);
    admob.HideBanner();
    EXPECT_FALSE(admob._bannerZone->activeSelf());
    const int shows = Max("ShowBanner");
    // 20 s is well past the 12 s auto-close and several refresh passes. A close left pending would
    // bring the MAX banner back, and a live pass could create a second view.
    Run(20);
    EXPECT_EQ(Max("ShowBanner"), shows);
    EXPECT_EQ(Created(), 1);

    // Changed after the first view has loaded, so the failure hits the next load.
    scenario().admob.banner.load = platform::AdmobLoad::Error;
    admob.ShowBanner();
    Run(1);
    EXPECT_FALSE(CollapsibleVisible());
    EXPECT_EQ(Max("ShowBanner"), shows + 1);
}

TEST_F(AdmobBannerViewsTest, WhileTheResultRectangleShowsPassesLoadNothing) {
    AdmobManager& admob = Started();
    AdsManager::Instance()->ShowMRec();
    admob.ShowBanner();
    // Long enough for the passes at 5 and 10 s, which must leave the view count at 0.
    Run(12);
    EXPECT_EQ(Created(), 0);
}

TEST_F(AdmobBannerViewsTest, TheMediumRectangleAtTheBottomAppearsOnItsFirstShow) {
    AdmobManager& admob = Started();
    admob.ShowMREC(platform::AdPosition::BottomCenter);
    // No time has run yet, so the view is created and marked as shown inside the call; its load
    // completes later.
    EXPECT_EQ(Created(), 1);
    EXPECT_TRUE(admob.IsMrecShow());
    Run(1);
    EXPECT_TRUE(admob.IsMrecLoaded());
    // The same place again reuses the view; another place makes a new one.
    admob.ShowMREC(platform::AdPosition::BottomCenter);
    EXPECT_EQ(Created(), 1);
    admob.ShowMREC(platform::AdPosition::TopCenter);
    EXPECT_EQ(Created(), 2);
    admob.HideMREC();
    EXPECT_FALSE(admob.IsMrecShow());
}

}  // namespace
}  // namespace fifteen::testing
