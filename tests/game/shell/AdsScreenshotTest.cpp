/*
 * Draws the ad interfaces as the desktop build shows them, saving one picture per state. Each test
 * first edits the service scenario, then calls Started, which passes remote values to the config,
 * starts the services and lays out a simple scene. Run then moves time to a chosen moment, and an
 * assertion confirms the wanted ad state where one can be queried. Shoot comes last, because it
 * renders whatever is on screen at that point.
 */
#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/core/Static.h"
#include "game/services/AdsManager.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"
#include "platform/Lifecycle.h"
#include "platform/Ump.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace fifteen::testing {
namespace {

using engine::Color;
using engine::GameObject;

// What the desktop shows of the ad stack, drawn offscreen and kept as artefacts.
class AdsScreenshotTest : public ServicesFixture, public PanelScreenshotFixture {
protected:
    // Services come up before the renderer. A skip here keeps the test body from running, but
    // GoogleTest still calls TearDown afterwards.
    void SetUp() override {
        ServicesFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        engine::RenderSettings::Reset();
    }
    // The renderer goes first, while the services still exist. IsInGame and the time scale are
    // global, so they are put back here or the next test would start in play or at another speed.
    void TearDown() override {
        TearDownRender();
        Static::IsInGame = false;
        engine::Time::SetTimeScale(1);
        ServicesFixture::TearDown();
    }

    static void Backdrop() {
        auto* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 3, -6});
        camera->transform()->SetEulerAngles({12, 0, 0});
        camera->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0x8FD3F4);
        auto* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<engine::Light>();
        auto* floor = GameObject::Create("Floor");
        floor->AddComponent<engine::MeshFilter>(engine::Primitives::Plane(60));
        floor->AddComponent<engine::MeshRenderer>(engine::Material::Create("Sand", Color::Hex(0xE8C98F)));
    }

    // The remote values must be in place before StartServices, so that services reading them at
    // startup see the test's settings. An empty object means no overrides.
    void Started(nlohmann::json remote = nlohmann::json::object()) {
        platform::RemoteConfig::Get().SetServerValues(remote);
        StartServices();
        Backdrop();
    }

    // Steps one frame, then expects more than four distinct colours, which a cleared or nearly
    // empty picture would not reach. Both checks are non-fatal, so the picture is still saved when
    // it looks blank.
    void Shoot(const std::string& name) {
        Step();
        EXPECT_GT(DistinctColours(), 4) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(AdsScreenshotTest, ConsentForm) {
    scenario().ump.formRequired = true;
    // The form lasts five seconds, so the picture taken after one second falls well inside that
    // time.
    scenario().ump.formSeconds = 5;
    Started();
    Run(1);
    ASSERT_TRUE(platform::Ump::Get().form().has_value());
    Shoot("ads_consent_form");
}

TEST_F(AdsScreenshotTest, ReturnOverlayAndAppOpenAd) {
    // The ad comes in while the overlay waits for it.
    scenario().admob.appOpen.loadLatency = 12;
    // The ten seconds spent paused exceed the five required. The runs add up to 11.9 seconds at
    // the first check, just under the load latency of 12, and to 14.4 at the second. That gives
    // one picture of the overlay alone and one with the ad; changing a single wait can merge the
    // two.
    Started({{"time_pause_to_show_AOA", 5}, {"open_ad_capping_time", 0}});
    Run(1);
    Static::IsInGame = true;
    platform::Lifecycle::Pause("background");
    Run(10);
    platform::Lifecycle::Resume("background");
    Run(0.9);
    ASSERT_TRUE(AdsManager::Instance()->IsShowLoadingBackToGame());
    ASSERT_FALSE(platform::admob::AdmobSdk::Get().placeholder().has_value());
    Shoot("ads_return_overlay");
    Run(2.5);
    ASSERT_TRUE(platform::admob::AdmobSdk::Get().placeholder().has_value());
    Shoot("ads_app_open_placeholder");
}

TEST_F(AdsScreenshotTest, AdmobInterstitialPlaceholder) {
    // With no fill from this source, the placeholder asserted below has to come from the AdMob
    // side.
    scenario().max.interstitial.fill = false;
    Started({{"inter_ad_capping_time_user_organic", 0}});
    Run(2);
    AdsManager& ads = *AdsManager::Instance();
    ads.SetIsCanShowInterAds(true);
    // This call passes no callback and gets a second to take effect. The placeholder is asserted
    // only after the second call.
    ads.ShowInterstitial(nullptr, "prime");
    Run(1);
    ads.ShowInterstitial([] {}, "PanelWin_ClaimDefault");
    Run(1);
    ASSERT_TRUE(platform::admob::AdmobSdk::Get().placeholder().has_value());
    Shoot("ads_admob_interstitial");
}

TEST_F(AdsScreenshotTest, ZoneInTheLobbyAndInPlay) {
    Started();
    Run(2);
    MrecBannerController& zone = *MrecBannerController::I();
    zone.ShowBanner();
    Run(0.5);
    ASSERT_TRUE(zone.IsMrecInZone());
    Shoot("ads_zone_lobby_mrec");
    // The large banner is hidden before the small one is requested, so the second picture shows
    // the zone in its play state.
    zone.HideBanner();
    zone.ShowSmallBanner();
    Run(0.5);
    Shoot("ads_zone_play_native_strip");
}

TEST_F(AdsScreenshotTest, CollapsibleBannerView) {
    Started({{"collapsible_ad_on_off", true}});
    Run(2);
    AdmobManager::Instance()->ShowBanner();
    Run(1.5);
    ASSERT_TRUE(AdmobManager::Instance()->IsCollapsibleShow());
    Shoot("ads_admob_collapsible_banner");
}

TEST_F(AdsScreenshotTest, NativePanelAndBillboard) {
    Started();
    Run(1);
    NativeAdsTemplates::BuildPanel(engine::Canvas::Create("LevelCanvas", 5));
    // With no parent, the position is in world space: 12 units ahead of the camera, which stands
    // at z -6.
    NativeAdsTemplates::BuildBillboard(nullptr, {0, 2.2f, 6});
    Run(1.5);
    Shoot("ads_native_panel_and_billboard");
}

}  // namespace
}  // namespace fifteen::testing
