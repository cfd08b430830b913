/*
 * Plays through the skin shop: what a fresh install shows, buying, equipping, the rewarded ad,
 * tabs, and opening and closing. Most tests follow Boot() with coins and unlocked skins, then
 * Open(), Pick() and taps on the shop's buttons. Results are read from the live data, the saved
 * record, the panel's widgets, the analytics events and the click journal. Buying, equipping and
 * dressing the player are separate steps, and the tests check that one does not bring on the next.
 */
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "game/shell/shop/PlayerSkinConfig.h"
#include "game/shell/shop/RawPreviewChar.h"
#include "tests/game/shell/ShopFixture.h"

namespace fifteen::testing {
namespace {

class PanelShopTest : public ShopFixture {
protected:
    int Events(const std::string& name) const { return analytics->Count(name); }
    // Event, parameter and value must match in one entry. It tells that such an entry exists, not
    // how often.
    bool Logged(const std::string& event, const std::string& param, const std::string& value) const {
        for (const auto& e : analytics->events)
            if (e == LoggedEvent{event, param, value}) return true;
        return false;
    }
    // Dereferences the panel's preview pointer, so call it only after Open() has made the preview.
    RawPreviewChar& Preview() { return *Panel().RawPreview(); }
    int PreviewSkin() { return ShownModel(*Preview().character); }
};

TEST_F(PanelShopTest, AFreshInstallWearsTheFreeSkinAndShowsEveryOtherLockedAtItsPrice) {
    Boot();
    Open();
    EXPECT_EQ(Panel().TabSelecting(), shop.tabs[0]);
    // An ASSERT, because the loop below reaches into cells 1 to 12 and would be meaningless with
    // fewer.
    ASSERT_EQ(shop.tabs[0]->AllItems().size(), 13u);
    EXPECT_TRUE(shop.tabs[1]->AllItems().empty()) << "a tab makes its cells when first shown";
    EXPECT_EQ(shop.tabs[0]->ItemSelecting(), Cell(0));
    EXPECT_EQ(ButtonText(), "Equipped");
    EXPECT_TRUE(ButtonBlue());
    EXPECT_FALSE(Shown(Panel()._iconCoinBuyEquip));
    EXPECT_TRUE(Shown(Cell(0)->_equipped));
    EXPECT_FALSE(Shown(Cell(0)->_icLock));
    for (int id = 1; id < 13; ++id) {
        EXPECT_TRUE(Shown(Cell(id)->_icLock)) << id;
        EXPECT_FALSE(Shown(Cell(id)->_equipped)) << id;
        EXPECT_EQ(Cell(id)->_icon->sprite, "SkinIcon" + std::to_string(id));
    }
    EXPECT_EQ(Panel()._tmpCoinReward->text, "2000");

    // A locked skin turns the button into a price tag: number, margin and coin icon appear
    // together, and the colours tell whether the coins suffice.
    Pick(6);
    EXPECT_EQ(Panel().typeBuyEquip(), TypeBuyEquip::Buy);
    EXPECT_EQ(ButtonText(), "2000");
    EXPECT_FLOAT_EQ(Panel()._tmpBtnBuyEquip->margin.x, 75);
    EXPECT_TRUE(Shown(Panel()._iconCoinBuyEquip));
    EXPECT_FALSE(ButtonBlue()) << "no coins: grey";
    EXPECT_EQ(Panel()._tmpBtnBuyEquip->color, engine::Color::Red());
    EXPECT_TRUE(Shown(Cell(6)->_selected));
    EXPECT_FALSE(Shown(Cell(0)->_selected));
    EXPECT_EQ(PreviewSkin(), 6) << "the preview wears the selected skin";
}

TEST_F(PanelShopTest, BuyingTakesThePriceUnlocksAndSavesButDoesNotEquip) {
    Boot(2500);
    Open();
    Pick(3);
    ASSERT_TRUE(ButtonBlue());
    // The counter is added after the boot, so it sees only the coin change made by the purchase.
    int coinEvents = 0;
    EventManager::OnChangeCoin.Add([&] { ++coinEvents; });
    TapOn(shop.buyEquipButton);

    EXPECT_EQ(Data().Coin, 500);
    EXPECT_EQ(coinEvents, 1);
    // Only the bought skin is listed. Skin 0 is usable without being in the list.
    EXPECT_EQ(Data().skinUnlockList, std::vector<int>{3});
    std::vector<std::string> problems;
    // Reads the record back through the game's own loader, so a purchase that changed only the
    // live data would fail here. 2500 - 2000 leaves 500 in both.
    const GameData saved = GameData::FromJson(nlohmann::json::parse(SavedRecord()), problems);
    EXPECT_EQ(saved.Coin, 500);
    EXPECT_EQ(saved.skinUnlockList, std::vector<int>{3});
    EXPECT_EQ(saved.skinEquippedIndex, 0);
    EXPECT_EQ(Panel().typeBuyEquip(), TypeBuyEquip::Equip);
    EXPECT_EQ(ButtonText(), "Equip");
    EXPECT_FALSE(Shown(Panel()._iconCoinBuyEquip));
    EXPECT_FALSE(Shown(Cell(3)->_icLock));
    EXPECT_TRUE(Shown(Cell(0)->_equipped));
    EXPECT_TRUE(Logged("Button_Click", "Button_Name", "Shop_Buy"));
    EXPECT_TRUE(Logged("Unlock_Skin", "SkinName", "3"));
    EXPECT_EQ(Plays("Fx_Click"), 2) << "the cell and the button";
}

TEST_F(PanelShopTest, ASkinCostingExactlyTheCoinsHeldCanBeBought) {
    // The exact limit: 2000 coins against a price of 2000 leaves 0. The next test stands one coin
    // below it.
    Boot(2000);
    Open();
    Pick(4);
    EXPECT_TRUE(ButtonBlue());
    TapOn(shop.buyEquipButton);
    EXPECT_EQ(Data().Coin, 0);
    EXPECT_EQ(Data().skinUnlockList, std::vector<int>{4});
    EXPECT_EQ(Panel().typeBuyEquip(), TypeBuyEquip::Equip);
}

TEST_F(PanelShopTest, ABuyWithoutEnoughCoinsOnlyClicks) {
    Boot(1999);
    Open();
    Pick(2);
    // Drops the click made by picking the cell, so the single click counted at the end belongs to
    // the button.
    audio().ClearJournal();
    TapOn(shop.buyEquipButton);
    EXPECT_EQ(Data().Coin, 1999);
    EXPECT_TRUE(Data().skinUnlockList.empty());
    EXPECT_EQ(Panel().typeBuyEquip(), TypeBuyEquip::Buy);
    EXPECT_EQ(Events("Unlock_Skin"), 0);
    // A refused purchase leaves no button event at all; Shop_Buy is logged only for one that goes
    // through.
    EXPECT_EQ(Events("Button_Click"), 0);
    EXPECT_EQ(Plays("Fx_Click"), 1);
}

TEST_F(PanelShopTest, EquippingMovesTheMarkerSavesAndDressesThePlayersWhenTheShopCloses) {
    // Both skins are owned already, so equipping has to work with no coins.
    Boot(0, {5, 17});
    Open();
    Pick(5);
    EXPECT_EQ(ButtonText(), "Equip");
    TapOn(shop.buyEquipButton);
    EXPECT_EQ(Data().skinEquippedIndex, 5);
    std::vector<std::string> problems;
    EXPECT_EQ(GameData::FromJson(nlohmann::json::parse(SavedRecord()), problems).skinEquippedIndex, 5);
    EXPECT_EQ(ButtonText(), "Equipped");
    EXPECT_TRUE(Shown(Cell(5)->_equipped));
    EXPECT_FALSE(Shown(Cell(0)->_equipped));
    EXPECT_TRUE(Logged("Button_Click", "Button_Name", "Shop_Equip"));
    EXPECT_TRUE(Logged("Select_Skin", "SkinName", "5"));
    EXPECT_EQ(ShownModel(*Player()), 0) << "the player changes when the shop closes";

    // An epic skin bought earlier, equipped from the other tab: the first marker goes.
    Pick(17);
    TapOn(shop.buyEquipButton);
    EXPECT_EQ(Data().skinEquippedIndex, 17);
    EXPECT_FALSE(Shown(Cell(5)->_equipped));
    EXPECT_TRUE(Shown(Cell(17)->_equipped));

    TapOn(shop.closeButton);
    Run(1);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_TRUE(Logged("Button_Click", "Button_Name", "Shop_Close"));
    EXPECT_EQ(ShownModel(*Player()), 17);

    // The next scene's characters wear it too.
    engine::SceneManager::LoadScene(kLevel);
    Run(1);
    EXPECT_EQ(ShownModel(*Player()), 17);
}

TEST_F(PanelShopTest, TheAdPays2000OnlyWhenTheRewardIsEarned) {
    struct Case {
        const char* name;
        bool fill;
        platform::ShowOutcome show;
        bool pays;
    };
    // The last row keeps the Complete outcome, so the lack of an ad to show is the only thing that
    // can stop its payment.
    for (const Case& c : {Case{"watched to the end", true, platform::ShowOutcome::Complete, true},
                          Case{"closed early", true, platform::ShowOutcome::ClosedEarly, false},
                          Case{"failed to show", true, platform::ShowOutcome::DisplayFailed, false},
                          Case{"no ad", false, platform::ShowOutcome::Complete, false}}) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh game. GoogleTest has already run SetUp once and will run TearDown
        // once more, so this order keeps the calls paired. The scenario is then changed after
        // SetUp and before Boot.
        TearDown();
        SetUp();
        scenario().max.rewarded.fill = c.fill;
        scenario().max.rewarded.show = c.show;
        Boot(500);
        Open();
        Pick(4);
        ASSERT_FALSE(ButtonBlue());
        TapOn(shop.watchAdsButton);
        Run(10);
        // 500 + 2000 = 2500 when paid, enough for the price of 2000. The skin stays selected and
        // unbought, so the button still shows its price.
        EXPECT_EQ(Data().Coin, c.pays ? 2500 : 500);
        EXPECT_EQ(Logged("Button_Click", "Button_Name", "Shop_GetMoreMoney"), c.pays);
        EXPECT_EQ(ButtonBlue(), c.pays) << "the price button turns blue once the coins suffice";
        EXPECT_EQ(ButtonText(), "2000");
        EXPECT_EQ(Panel().SkinSelect()->ID, 4);
    }
}

TEST_F(PanelShopTest, ARewardArrivingAfterTheShopIsGoneDoesNothing) {
    Boot(0);
    Open();
    TapOn(shop.watchAdsButton);
    Run(1);
    // The ad must still be on screen when the panel is destroyed; otherwise the reward could not
    // arrive late. The long run afterwards lets the ad finish.
    ASSERT_TRUE(AdsManager::Instance()->IsShowingFullscreenAd());
    engine::Object::DestroyImmediate(Panel().gameObject());
    Run(10);
    EXPECT_EQ(Data().Coin, 0);
    EXPECT_EQ(Events("Button_Click"), 0);
}

TEST_F(PanelShopTest, AnInterstitialClosingAfterTheShopIsGoneTouchesNothing) {
    Boot();
    // Allows the close button to bring up an interstitial, which the rest of the test depends on.
    AdsManager::Instance()->SetIsCanShowInterAds(true);
    Open();
    TapOn(shop.closeButton);
    Run(1);
    // These two checks fix the moment under test: the ad is up and the panel is waiting for it to
    // close.
    ASSERT_TRUE(AdsManager::Instance()->IsShowingFullscreenAd());
    ASSERT_TRUE(Panel().gameObject()->activeSelf()) << "the shop closes when the interstitial does";
    engine::Object::DestroyImmediate(Panel().gameObject());
    Run(10);
    EXPECT_FALSE(AdsManager::Instance()->IsShowingFullscreenAd());
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(PanelShopTest, OpeningAndClosingAreAnnouncedAndThePreviewIsMadeOnce) {
    Boot();
    std::vector<bool> announced;
    int closes = 0;
    PanelShop::OnShowHide.Add([&](bool shown) { announced.push_back(shown); });
    EventManager::OnCloseShop.Add([&] { ++closes; });
    for (int i = 0; i < 2; ++i) {
        Open();
        ASSERT_NE(Panel().RawPreview(), nullptr);
        EXPECT_TRUE(Preview().main->activeSelf());
        // Changing tab in the first round only lets the second opening show that the choice is
        // kept.
        if (i == 0) TapOn(shop.tabButtons[1]);
        TapOn(shop.closeButton);
        Run(0.5);
        EXPECT_FALSE(Preview().main->activeSelf()) << "its camera stops while the shop is closed";
    }
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(closes, 2);
    // One preview object after two openings: the second reuses the first, switching its main
    // object on again.
    EXPECT_EQ(engine::Object::FindObjectsOfType<RawPreviewChar>().size(), 1u);
    EXPECT_EQ(Preview().transform()->position(), PanelShop::kPreviewPosition);
    EXPECT_EQ(Panel().TabSelecting(), shop.tabs[1]) << "only the first opening picks the first tab";
    int banners = 0;
    // Adds one for each matching call. The two rounds give two.
    for (const auto& call : calls->calls) banners += call == "ShowBanner";
    EXPECT_EQ(banners, 2);
}

TEST_F(PanelShopTest, ATabWithoutTheEquippedSkinOpensWithNoSelectionAndNoButton) {
    Boot();
    Open();
    TapOn(shop.tabButtons[1]);
    EXPECT_EQ(Panel().TabSelecting(), shop.tabs[1]);
    EXPECT_TRUE(shop.tabs[1]->gameObject()->activeSelf());
    EXPECT_FALSE(shop.tabs[0]->gameObject()->activeSelf());
    EXPECT_EQ(Panel()._scrollView->content.get(), shop.tabs[1]->RectTransformHolder());
    EXPECT_TRUE(Panel()._dictBG[CategorySkin::Epic]->activeSelf());
    EXPECT_FALSE(Panel()._dictBG[CategorySkin::Normal]->activeSelf());
    // The mask lies on the tab button that is not selected, the opposite of the background, which
    // is active for the selected one.
    EXPECT_TRUE(Panel()._dictMaskButtonTab[CategorySkin::Normal]->enabled());
    EXPECT_FALSE(Panel()._dictMaskButtonTab[CategorySkin::Epic]->enabled());
    // The equipped skin 0 is on the other tab, so nothing is selected here. The button is then
    // hidden, not greyed, until a cell is picked.
    EXPECT_EQ(shop.tabs[1]->ItemSelecting(), nullptr);
    EXPECT_FALSE(shop.buyEquipButton->gameObject()->activeSelf());
    EXPECT_EQ(PreviewSkin(), 0) << "still the skin selected before";

    ASSERT_EQ(shop.tabs[1]->AllItems().size(), 8u);
    Pick(15);
    EXPECT_TRUE(shop.buyEquipButton->gameObject()->activeSelf());
    EXPECT_EQ(PreviewSkin(), 15);

    // Clears earlier messages so that the error found comes from this call. An unknown category
    // must leave the current tab selected.
    log().Clear();
    Panel().ReloadByCategory(7);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no tab for category 7"));
    EXPECT_EQ(Panel().TabSelecting(), shop.tabs[1]);
}

}  // namespace
}  // namespace fifteen::testing

namespace fifteen::testing {
namespace {

TEST_F(PanelShopTest, ASkinHolderOfASceneIsForgottenWithIt) {
    // The holder is created inside the scene, so loading the next scene destroys it. I() must then
    // give null and not the destroyed object.
    LoadScene([](engine::Scene& s) { engine::GameObject::Create("Skins", s)->AddComponent<PlayerSkinConfig>(); });
    Step();
    ASSERT_NE(PlayerSkinConfig::I(), nullptr);
    LoadScene([](engine::Scene&) {});
    Step();
    EXPECT_EQ(PlayerSkinConfig::I(), nullptr);
}

}  // namespace
}  // namespace fifteen::testing
