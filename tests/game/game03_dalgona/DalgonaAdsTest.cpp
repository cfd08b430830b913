#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/game03_dalgona/DalgonaLayout.h"
#include "game/services/AdsManager.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/services/ads/NativeBannerAdView.h"
#include "game/services/ads/NativeBannerController.h"
#include "game/shell/nativeads/NativeAdsBillboard.h"
#include "game/shell/panels/AdZoneClearance.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/shop/PanelShop.h"
#include "platform/Journal.h"
#include "platform/MaxSdk.h"
#include "platform/RemoteConfig.h"
#include "platform/Scenario.h"
#include "platform/Ump.h"
#include "tests/game/game03_dalgona/DalgonaFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::DalgonaFixture;
using fifteen::testing::PanelScreenshotFixture;

// The ads a player meets in the dalgona room, on the real services: the native ad on the far wall and
// the bottom ad zone through the lobby, the shop, the play and the result scene.
class DalgonaAdsTest : public DalgonaFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        DalgonaFixture::SetUp();
        // A phone of this size draws 1.5 pixels to the unit.
        platform::Scenario::Current().max.density = 1.5f;
        SetUpOptionalRender();
    }
    void TearDown() override {
        TearDownRender();
        PanelShop::OnShowHide.Clear();
        DalgonaFixture::TearDown();
    }
    void BootWithAds() {
        StartServices();
        Boot();
        StepSeconds(1.0);
    }
    void Shoot(const std::string& name) {
        if (!renderer_) return;
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
    static MrecBannerController& Zone() { return *MrecBannerController::I(); }
    static bool NativeStripShown() {
        const NativeBannerAdView* view = NativeBannerController::Instance()->nativeBannerView.get();
        return view && view->gameObject()->activeInHierarchy();
    }
    static bool ResultMrecShown() { return AdsManager::Instance()->IsMrecShow(); }
    static NativeAdsBillboard& Board() { return *NativeAdsBillboard::I(); }
    static engine::Vector3 Where() { return Board().transform()->position(); }
    static const engine::Vector3 kOnTheWall;
};

const engine::Vector3 DalgonaAdsTest::kOnTheWall = {0, 3.3f, Game3::DalgonaLayout::kRoomHalfDepth - 0.08f};

TEST_F(DalgonaAdsTest, TheLobbyBoardShowsTheStandInsAdImage) {
    BootWithAds();
    ASSERT_NE(NativeAdsBillboard::I(), nullptr);
    EXPECT_EQ(platform::Journal::Count("admob", "AdLoader.LoadAd"), 1);
    ASSERT_NE(Board().nativeAd, nullptr);
    EXPECT_EQ(Board()._mesh->material()->GetTexture("_BaseMap"),
              Board().nativeAd->GetImageTextures().front());
    EXPECT_EQ(Where(), kOnTheWall);
    Shoot("game03_native_ad_lobby");
}

TEST_F(DalgonaAdsTest, TheBoardLeavesRoomForTheShopAndComesBackASecondAfterItCloses) {
    BootWithAds();
    TapButton("BtnShop");
    StepSeconds(0.5);
    ASSERT_NE(engine::Object::FindObjectOfType<PanelShop>(), nullptr);
    EXPECT_FALSE(Board().IsEnableClick());
    EXPECT_GT(Where().z, 900.f);
    TapButton("BtnClose");
    RunUntil([] { return Board().IsEnableClick(); }, 2);
    ASSERT_TRUE(Board().IsEnableClick());
    StepSeconds(0.8);
    EXPECT_GT(Where().z, 900.f) << "back before its second";
    StepSeconds(0.3);
    EXPECT_EQ(Where(), kOnTheWall);
}

// On a dense phone the zone is tall: the shop's card shrinks to the room above it, at each opening and
// when the window changes shape while the shop is open.
TEST_F(DalgonaAdsTest, TheShopsCardFitsTheRoomAboveTheZone) {
    platform::Scenario::Current().max.density = 2.f;
    BootWithAds();
    ASSERT_TRUE(RunUntil([] { return Zone().IsMrecInZone(); }, 40) < 40);
    const auto card = []() -> engine::Rect {
        engine::Canvas::ForceUpdateCanvases();
        const auto* shop = engine::Object::FindObjectOfType<PanelShop>();
        const engine::Transform* back = shop ? shop->transform()->Find("Room/Fit/Card/Back") : nullptr;
        return back ? back->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    };
    TapButton("BtnShop");
    StepSeconds(0.5);
    ASSERT_TRUE(Zone().IsMrecInZone());
    const float fitted = card().height;
    EXPECT_GT(fitted, 0.f);
    EXPECT_GE(card().yMin(), Zone().ReservedTop());
    Shoot("game03_zone_shop_dense");

    // A taller window leaves more room: the card grows into it, still clear of the zone.
    engine::Screen::SetSize(540, 1170);
    StepSeconds(0.2);
    EXPECT_GT(card().height, fitted);
    EXPECT_GE(card().yMin(), Zone().ReservedTop()) << "while open";

    engine::Screen::SetSize(540, 960);
    TapButton("BtnClose");
    StepSeconds(1.5);
    TapButton("BtnShop");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(card().height, fitted) << "at the next opening";
    EXPECT_GE(card().yMin(), Zone().ReservedTop()) << "at the next opening";
}

TEST_F(DalgonaAdsTest, TheBottomZoneThroughTheLobbyTheShopThePlayAndTheResultScene) {
    UseShellRevive();
    BootWithAds();
    // The lobby: the medium rectangle at bottom-centre once it has loaded, for its auto-close time.
    ASSERT_TRUE(RunUntil([] { return Zone().IsMrecInZone(); }, 40) < 40);
    EXPECT_FALSE(NativeStripShown());
    const auto moves = platform::Journal::Find("max", "UpdateMRecPosition");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back()->detail["position"], static_cast<int>(platform::AdPosition::BottomCenter));
    Shoot("game03_zone_lobby_mrec");
    const double shown = RunUntil([] { return !Zone().IsMrecInZone(); }, 15);
    EXPECT_NEAR(shown, 10, 0.1) << "time_auto_close_mrec_banner";
    EXPECT_TRUE(NativeStripShown());
    // The start button stands above whatever the zone holds.
    auto* start = engine::Object::FindObjectOfType<PanelStart>();
    ASSERT_NE(start, nullptr);
    EXPECT_GT(start->GetComponent<AdZoneClearance>()->Lift(), 0.f);
    Shoot("game03_zone_lobby_native_strip");

    // The shop starts the rotation again: the medium rectangle, loaded by now, at once.
    TapButton("BtnShop");
    StepSeconds(0.5);
    EXPECT_TRUE(Zone().IsMrecInZone());
    Shoot("game03_zone_shop");
    TapButton("BtnClose");
    StepSeconds(1.5);

    // Play: the native strip alone.
    TapStart();
    StepSeconds(0.5);
    ASSERT_TRUE(Playing());
    EXPECT_FALSE(Zone().IsMrecInZone());
    EXPECT_TRUE(NativeStripShown());
    Shoot("game03_zone_play");

    // A crack, no revive, the result scene: the zone empty and the result's own medium rectangle.
    RunUntil([] { return Player()._isActive; }, 6);
    StepSeconds(T::kPoseTime + 0.1);
    TapTin(1);
    ASSERT_TRUE(RunUntil([] { return Needle()._isWaitToActive; }, 3) < 3);
    Hold(20, [] { return Offer() && Offer()->main->activeSelf(); });
    ASSERT_TRUE(RunUntil([] { return Offer()->main->activeSelf(); }, 10) < 10);
    StepSeconds(0.8);
    TapButton("BtnNoThanks");
    ASSERT_TRUE(RunUntil([] { return InResultScene(); }, 30) < 30);
    StepSeconds(1.5);
    EXPECT_FALSE(Zone().IsMrecInZone());
    EXPECT_FALSE(NativeStripShown());
    EXPECT_EQ(Zone().CoveredTop(), 0.f);
    EXPECT_TRUE(ResultMrecShown());
    Shoot("game03_zone_result");
}

TEST_F(DalgonaAdsTest, WithTheDefaultRemoteValuesThePrivacyButtonStandsAboveTheZoneAndOpensTheForm) {
    platform::Scenario::Current().ump.privacyRequired = true;
    StartServices();
    StepSeconds(2.0);
    Boot();
    // The lobby's zone holds the medium rectangle, then the strip; the settings open over either.
    for (const bool mrec : {true, false}) {
        ASSERT_LT(RunUntil([mrec] { return Zone().IsMrecInZone() == mrec && Zone().CoveredTop() > 0; }, 40),
                  40);
        TapButton("BtnSetting");
        StepSeconds(0.6);
        engine::Button* privacy = nullptr;
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == "BtnPrivacy") privacy = button;
        ASSERT_NE(privacy, nullptr) << "no privacy button shown";
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_GT(privacy->GetComponent<engine::RectTransform>()->screenRect().yMin(), Zone().ReservedTop())
            << (mrec ? "over the medium rectangle" : "over the strip");
        if (!mrec) break;
        TapButton("BtnClose");
        StepSeconds(0.6);
    }
    TapButton("BtnPrivacy");
    StepSeconds(0.2);
    EXPECT_EQ(platform::Journal::Count("ump", "ShowPrivacyOptionsForm"), 1);
    EXPECT_TRUE(platform::Ump::Get().form().has_value());
}

TEST_F(DalgonaAdsTest, WhereTheRegionAsksForItTheSettingsPrivacyButtonOpensThePrivacyForm) {
    // A remote set-up that leaves the bottom zone empty, so the settings panel is clear of ads.
    platform::Scenario::Current().ump.privacyRequired = true;
    platform::RemoteConfig::Get().SetServerValues(
        {{"mrec_banner_on_off_user_organic", false}, {"banner_native_on_off", false}});
    StartServices();
    StepSeconds(2.0);
    Boot();
    StepSeconds(1.0);
    EXPECT_EQ(Zone().CoveredTop(), 0.f);
    TapButton("BtnSetting");
    StepSeconds(0.6);
    TapButton("BtnPrivacy");
    StepSeconds(0.2);
    EXPECT_EQ(platform::Journal::Count("ump", "ShowPrivacyOptionsForm"), 1);
    EXPECT_TRUE(platform::Ump::Get().form().has_value());
    Shoot("game03_privacy_form");
    StepSeconds(platform::Scenario::Current().ump.formSeconds + 0.5);
    EXPECT_TRUE(log().Contains("Privacy form opened successfully."));
}

}  // namespace
