/*
 * Checks how native ads fill a panel and a billboard in the scene, and when they must stay away.
 * StartWith sets the remote values and starts the services; the test then builds the views from
 * the templates and runs time so that the ad can load. Results are read from the views, from the
 * log, and from the platform journal, which counts load requests. Other panels affect the ads
 * through checkers or show and hide events.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "game/shell/nativeads/NativeAdsBillboard.h"
#include "game/shell/nativeads/NativeAdsBillboardClickChecker.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"
#include "game/shell/nativeads/NativeAdsUI.h"
#include "game/shell/nativeads/NativeAdsUIContainer.h"
#include "game/shell/panels/PanelSetting.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "game/shell/shop/PanelShop.h"
#include "tests/game/services/ServicesFixture.h"

namespace fifteen::testing {
namespace {

class NativeAdsTest : public ServicesFixture {
protected:
    // The refresh period is 10 seconds unless the test overrides it, and the time steps below
    // depend on that. Values go in before the services start, and two seconds then let startup
    // finish before a view is built.
    void StartWith(nlohmann::json remote = nlohmann::json::object()) {
        nlohmann::json values = {{"time_refresh_native_ads", 10}};
        values.update(remote);
        platform::RemoteConfig::Get().SetServerValues(values);
        StartServices();
        Run(2);
    }
    NativeAdsTemplates::Panel Panel() {
        return NativeAdsTemplates::BuildPanel(engine::Canvas::Create("Canvas"));
    }
    NativeAdsBillboard* Board() { return NativeAdsTemplates::BuildBillboard(nullptr, {0, 2, 10}); }
    static engine::Vector3 Where(NativeAdsBillboard* board) { return board->transform()->position(); }
};

TEST_F(NativeAdsTest, ThePanelShowsTheAdsTexturesAndTextsAndRegistersItsParts) {
    StartWith();
    auto panel = Panel();
    // The content starts hidden and appears only after the ad has arrived, so an empty frame is
    // never shown.
    EXPECT_FALSE(panel.ui->_content->activeSelf());
    Run(1);
    ASSERT_TRUE(panel.ui->_content->activeSelf());
    const auto& ad = *panel.ui->nativeAd;
    EXPECT_EQ(panel.ui->_icon->textureObject, ad.GetIconTexture());
    EXPECT_EQ(panel.ui->_adChoices->textureObject, ad.GetAdChoicesLogoTexture());
    EXPECT_EQ(panel.ui->_adHeadline->text, scenario().admob.nativeAd.headline);
    EXPECT_EQ(panel.ui->_adCallToAction->text, scenario().admob.nativeAd.callToAction);
    EXPECT_EQ(panel.ui->_adAdvertiser->text, scenario().admob.nativeAd.advertiser);
    std::vector<std::string> registered;
    // Keeps only entries whose call begins with the prefix, in the order they were made. The
    // comparison below therefore checks the order of registration as well as the parts.
    for (const auto& e : platform::Journal::Entries())
        if (e.call.rfind("NativeAd.Register", 0) == 0) registered.push_back(e.detail["object"]);
    EXPECT_EQ(registered, (std::vector<std::string>{"Icon", "AdChoices", "Headline", "Text", "Advertiser"}));
    EXPECT_TRUE(log().Contains("NativeAdsUI_AdLoader_OnNativeAdImpression"));
}

TEST_F(NativeAdsTest, WithNativeAdsSwitchedOffNothingIsAskedAndThePanelStaysHidden) {
    StartWith({{"native_ad_on_off", false}});
    auto panel = Panel();
    auto* board = Board();
    const auto look = board->_mesh->material()->GetTexture("_BaseMap");
    // Twelve seconds cover the first request and one refresh, so neither may reach the ad loader
    // while the switch is off.
    Run(12);
    EXPECT_FALSE(panel.ui->_content->activeSelf());
    EXPECT_EQ(platform::Journal::Count("admob", "AdLoader.LoadAd"), 0);
    EXPECT_EQ(board->_mesh->material()->GetTexture("_BaseMap"), look);
}

TEST_F(NativeAdsTest, TheBillboardShowsTheAdsImageOrKeepsItsLookWhenThereIsNone) {
    for (int images : {1, 0}) {
        // Each pass needs a fresh start, or the load count of the first would carry over into the
        // second. The image count is set after it and before the services start.
        Restart();
        scenario().admob.nativeAd.images = images;
        StartWith();
        auto* board = Board();
        // Taken before the ad arrives, to tell a kept look from a replaced one.
        const auto look = board->_mesh->material()->GetTexture("_BaseMap");
        Run(1);
        ASSERT_NE(board->nativeAd, nullptr);
        if (images) {
            EXPECT_EQ(board->_mesh->material()->GetTexture("_BaseMap"),
                      board->nativeAd->GetImageTextures().front());
        } else {
            EXPECT_EQ(board->_mesh->material()->GetTexture("_BaseMap"), look);
            EXPECT_TRUE(log().Contains("the native ad has no image"));
        }
        // The board refreshes on its period of game time.
        Run(10);
        // One load at the start and one refresh: 11 seconds have passed since the board was built,
        // and the next refresh would come only after 20.
        EXPECT_EQ(platform::Journal::Count("admob", "AdLoader.LoadAd"), 2);
    }
}

TEST_F(NativeAdsTest, TheBillboardParksWhileACheckerShowsAndReturnsASecondAfterTheLastHides) {
    StartWith();
    auto* board = Board();
    auto* shop = engine::GameObject::Create("ShopPanel");
    auto* settings = engine::GameObject::Create("SettingsPanel");
    // Both are inactive before they are marked, so no panel counts as shown when the test begins.
    shop->SetActive(false);
    settings->SetActive(false);
    NativeAdsTemplates::MarkBlocking(board, shop);
    NativeAdsTemplates::MarkBlocking(board, settings);
    Run(1);
    shop->SetActive(true);
    // No time is run in between: the board moves out of view as soon as the panel is activated.
    EXPECT_EQ(Where(board), engine::Vector3(0, 0, 1000));
    settings->SetActive(true);
    shop->SetActive(false);
    // Two seconds are longer than the return delay, yet the board stays away because the settings
    // panel is still open.
    Run(2);
    EXPECT_EQ(Where(board), engine::Vector3(0, 0, 1000));
    settings->SetActive(false);
    Run(0.5);
    // Shown again within the second: the return is off.
    shop->SetActive(true);
    Run(0.4);
    shop->SetActive(false);
    // A return left over from the first hide would have fired 0.1 seconds into this run. The board
    // is still parked at 0.9 seconds after the last hide and back at 1.1, so the delay started
    // again.
    Run(0.9);
    EXPECT_EQ(Where(board), engine::Vector3(0, 0, 1000));
    Run(0.2);
    EXPECT_EQ(Where(board), engine::Vector3(0, 2, 10));
    // While parked the loop asks for nothing.
    shop->SetActive(true);
    const int loads = platform::Journal::Count("admob", "AdLoader.LoadAd");
    // Long enough for two refresh periods, so an unparked board would have made further requests.
    Run(25);
    EXPECT_EQ(platform::Journal::Count("admob", "AdLoader.LoadAd"), loads);
}

TEST_F(NativeAdsTest, ACheckerWithoutABillboardDoesNothingAndADestroyedBillboardLeavesNoInstance) {
    StartWith();
    auto* board = Board();
    auto* panel = engine::GameObject::Create("Panel");
    NativeAdsTemplates::MarkBlocking(board, panel);
    // The checker outlives the board it was marked for. Toggling its panel below has to run
    // through without using the destroyed board; getting to the end is the test.
    engine::Object::Destroy(board->gameObject());
    Step();
    EXPECT_EQ(NativeAdsBillboard::I(), nullptr);
    panel->SetActive(false);
    panel->SetActive(true);
    Step();
}

TEST_F(NativeAdsTest, TheContainerHidesTheAdWhileAPanelIsShownAndTheLastEventWins) {
    StartWith();
    auto panel = Panel();
    engine::GameObject* ads = panel.container->_ads.get();
    PanelShop::OnShowHide.Raise(true);
    EXPECT_FALSE(ads->activeSelf());
    UIButtonRevive::OnShowHide.Raise(true);
    // The revive panel has not reported closing, but the ad returns anyway. The container follows
    // the latest event and does not count open panels, unlike the billboard, which waits for the
    // last one to hide.
    PanelShop::OnShowHide.Raise(false);
    EXPECT_TRUE(ads->activeSelf());
    PanelSetting::OnShowHide.Raise(true);
    EXPECT_FALSE(ads->activeSelf());
}

}  // namespace
}  // namespace fifteen::testing
