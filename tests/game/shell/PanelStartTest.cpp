/*
 * Taps the start panel's buttons in a booted level and checks the panel or game state each one
 * leads to, its click sound and its analytics event. BootLevel() comes first in every test, and
 * extra objects or handlers are added after it. Some handlers are called directly where their
 * button cannot be used or its target is absent.
 */
#include <gtest/gtest.h>

#include "game/shell/boosters/UIHolderBooster.h"
#include "tests/game/shell/ShellPanelsFixture.h"

namespace {

using fifteen::testing::ShellPanelsFixture;

class PanelStartTest : public ShellPanelsFixture {};

TEST_F(PanelStartTest, StartButtonStartsTheLevelWithClickAndLog) {
    BootLevel();
    ASSERT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
    EXPECT_FALSE(start.removeAdsButton->gameObject()->activeSelf());
    TapOn(start.startButton);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    EXPECT_EQ(Control()->actives, 1);
    EXPECT_EQ(Plays("Fx_Click"), 1);
    // An ASSERT guards the next line, which dereferences the result.
    ASSERT_TRUE(analytics->Last("Button_Click"));
    EXPECT_EQ(*analytics->Last("Button_Click"),
              (fifteen::testing::LoggedEvent{"Button_Click", "Button_Name", "Home_Start"}));
    EXPECT_EQ(errorCount(), 0);  // no booster holder in this scene
}

TEST_F(PanelStartTest, StartButtonHidesTheBoosterOffers) {
    BootLevel();
    // The other case from the test above: the holder is placed in the slot after boot and gets one
    // step before the tap that must hide it.
    auto* holder =
        engine::GameObject::Create("Holder", start.boosterSlot->transform())->AddComponent<UIHolderBooster>();
    Step();
    TapOn(start.startButton);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Playing);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
}

TEST_F(PanelStartTest, ShopButtonOpensTheShopThenLogs) {
    BootLevel();
    TapOn(start.shopButton);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Home_OpenShop");
    EXPECT_EQ(Plays("Fx_Click"), 1);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::Lobby);
}

TEST_F(PanelStartTest, WithoutAShopTheButtonSaysSoAndStillLogs) {
    // Boots the scene without a shop panel. The missing panel is reported in the log, and the
    // click event is sent all the same.
    BootLevel(false);
    start.panel->Shop_OnClick();
    EXPECT_TRUE(log().Contains("the scene has no shop panel"));
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Home_OpenShop");
}

TEST_F(PanelStartTest, SettingsButtonOpensTheSettingsPanelAndLogs) {
    BootLevel();
    TapOn(start.settingButton);
    EXPECT_TRUE(setting.panel->gameObject()->activeSelf());
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Home_OpenSetting");
    // This button is hidden in the lobby, as the first test checks, so its handler is called
    // directly and not by a tap.
    start.panel->RemoveAds_OnClick();
    EXPECT_EQ(analytics->Last("Button_Click")->value, "Home_RemoveAds");
}

TEST_F(PanelStartTest, HidingThePanelRunsItsDisableBindings) {
    BootLevel();
    // Added after the boot, so only this one hiding is counted. The wait lets the hiding finish
    // before the panel's state is read.
    int ran = 0;
    start.panel->_onDisableEvent.Add([&] { ++ran; });
    start.panel->DeActiveMe();
    StepSeconds(0.5);
    EXPECT_FALSE(start.panel->gameObject()->activeSelf());
    EXPECT_EQ(ran, 1);
}

TEST_F(PanelStartTest, ElementsEnterFromTheirHiddenPlaces) {
    BootLevel();
    // Starts the entrance again. After one step the button is still under half its size, and half
    // a second later it is at full scale.
    start.panel->ActiveMe();
    Step();
    EXPECT_LT(start.startButton->transform()->localScale().x, 0.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(start.startButton->transform()->localScale().x, 1.f, 1e-4f);
}

}  // namespace
