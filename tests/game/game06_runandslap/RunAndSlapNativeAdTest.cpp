/*
 * Steers a run into the duel with the services started and checks that the native-ad panel is
 * absent in the lobby and, in the duel, carries the texts and icon of the scripted ad. The
 * services are started before the scene is booted, and the script read from the scenario is what
 * the panel is compared with. A frame is drawn and saved at the end where rendering is available.
 */
#include <gtest/gtest.h>

#include "game/shell/nativeads/NativeAdsUI.h"
#include "platform/Scenario.h"
#include "tests/game/game06_runandslap/RunAndSlapFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace {

using fifteen::testing::PanelScreenshotFixture;
using fifteen::testing::RunAndSlapFixture;

// The native-ad panel of the duel, on the real services, reached by a player's run.
class RunAndSlapNativeAdTest : public RunAndSlapFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        RunAndSlapFixture::SetUp();
        // A phone of this size draws 1.5 pixels to the unit.
        platform::Scenario::Current().max.density = 1.5f;
        // Rendering is optional: without it renderer_ stays null and the panel checks still run.
        SetUpOptionalRender();
    }
    void TearDown() override {
        TearDownRender();
        RunAndSlapFixture::TearDown();
    }
    static NativeAdsUI* Panel() { return engine::Object::FindObjectOfType<NativeAdsUI>(); }
};

TEST_F(RunAndSlapNativeAdTest, TheDuelShowsTheStandInsNativeAd) {
    StartServices();
    Boot();
    StepSeconds(1.0);
    EXPECT_EQ(Panel(), nullptr) << "no native ad before the duel";
    TapButton("BtnStart");
    Step();
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ReachDuel());
    StepSeconds(1.5);
    NativeAdsUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->_content->activeSelf());
    const auto& script = platform::Scenario::Current().admob.nativeAd;
    EXPECT_EQ(panel->_adHeadline->text, script.headline);
    EXPECT_EQ(panel->_adCallToAction->text, script.callToAction);
    EXPECT_EQ(panel->_adAdvertiser->text, script.advertiser);
    // Compared as texture objects, so the panel must show the ad's own icon and not merely a
    // similar picture.
    EXPECT_EQ(panel->_icon->textureObject, panel->nativeAd->GetIconTexture());
    if (renderer_) {
        renderer_->DrawFrame();
        EXPECT_GT(DistinctColours(), 20);
        EXPECT_FALSE(Save("game06_native_ad_duel").empty());
    }
}

}  // namespace
