/*
 * Exercises two small ad components against the simulated services: the loader that shows a banner
 * while its object is enabled, and the controller that opens the ad inspector. The banner tests
 * toggle a scene object and count the resulting MAX calls in the Journal. The inspector test sets
 * the outcome in the scenario, opens the inspector and reads the log before and after time has
 * run.
 */
#include "game/services/AdsManager.h"
#include "game/services/ads/BannerAdsLoader.h"
#include "game/services/consent/GoogleMobileAdsController.h"
#include "platform/Journal.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

using Mirq::GoogleMobileAds::GoogleMobileAdsController;

class AdViewsComponentsTest : public ServicesFixture {
protected:
    static int Max(const char* call) { return platform::Journal::Count("max", call); }
    // A scene object with the loader, built inactive so that its enable is the test's.
    static engine::GameObject* Loader() {
        auto* go = engine::GameObject::Create("BannerHolder");
        go->SetActive(false);
        go->AddComponent<BannerAdsLoader>();
        return go;
    }
};

TEST_F(AdViewsComponentsTest, TheBannerLoaderShowsTheMaxBannerWhileEnabledAndHidesItWhenDisabled) {
    StartServices();
    Run(2);
    engine::GameObject* holder = Loader();
    // Baselines are taken after start-up, so banner calls made by the services themselves do not
    // disturb the differences below.
    const int shows = Max("ShowBanner"), hides = Max("HideBanner");
    holder->SetActive(true);
    EXPECT_EQ(Max("ShowBanner"), shows + 1);
    holder->SetActive(false);
    EXPECT_EQ(Max("HideBanner"), hides + 1);
    holder->SetActive(true);
    // The holder is active when destroyed, so its hide has to come from the destruction. The
    // counts are read after a step, which lets the destroy be carried out; by then there are two
    // shows and two hides above the baseline.
    engine::Object::Destroy(holder);
    Step();
    EXPECT_EQ(Max("ShowBanner"), shows + 2);
    EXPECT_EQ(Max("HideBanner"), hides + 2) << "a destroyed loader hides the banner too";
}

TEST_F(AdViewsComponentsTest, TheBannerLoaderShowsNothingWhenTheBannerIsSwitchedOff) {
    // Served values have to be in place before the services start and fetch them.
    platform::RemoteConfig::Get().SetServerValues({{"banner_ad_on_off", false}});
    StartServices();
    Run(2);
    engine::GameObject* holder = Loader();
    const int shows = Max("ShowBanner");
    holder->SetActive(true);
    EXPECT_EQ(Max("ShowBanner"), shows);
    holder->SetActive(false);
    // The manager exists, so the missing show above comes from the switch and not from absent
    // services.
    EXPECT_TRUE(AdsManager::Instance() != nullptr);
}

TEST_F(AdViewsComponentsTest, WithoutTheServicesTheBannerLoaderDoesNothing) {
    engine::GameObject* holder = Loader();
    holder->SetActive(true);
    holder->SetActive(false);
    Step();
    // No services were started, so absolute counts serve here; a sum of 0 means that neither call
    // was made.
    EXPECT_EQ(Max("ShowBanner") + Max("HideBanner"), 0);
}

struct InspectorCase {
    const char* name;
    // Goes into the scenario as the SDK's answer, while the logged text is what the controller
    // must write for that answer.
    bool opens;
    const char* logged;
};

class AdInspectorTest : public ServicesFixture, public ::testing::WithParamInterface<InspectorCase> {};

TEST_P(AdInspectorTest, TheInspectorSaysWhetherItOpened) {
    scenario().admob.inspectorOpens = GetParam().opens;
    StartServices();
    Run(2);
    ASSERT_NE(GoogleMobileAdsController::Instance(), nullptr);
    GoogleMobileAdsController::Instance()->OpenAdInspector();
    EXPECT_TRUE(log().Contains("Opening ad Inspector."));
    // The answer arrives through a later callback: the text must be missing right after the call
    // and present once a second has run.
    EXPECT_FALSE(log().Contains(GetParam().logged)) << "answered inside the call";
    Run(1);
    EXPECT_EQ(platform::Journal::Count("admob", "OpenAdInspector"), 1);
    EXPECT_TRUE(log().Contains(GetParam().logged)) << Dump(log());
}

INSTANTIATE_TEST_SUITE_P(Table, AdInspectorTest,
                         ::testing::Values(InspectorCase{"Opens", true, "Ad Inspector opened successfully."},
                                           InspectorCase{
                                               "Fails", false,
                                               "Ad Inspector failed to open with error: Ad inspector "
                                               "failed to open."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fifteen::testing
