#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/data/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/game10_balance/Game10Control.h"
#include "game/minigames/game10_balance/PanelInGame.h"
#include "game/minigames/game10_balance/UITapButton.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/shell/panels/AdZoneInset.h"
#include "platform/RemoteConfig.h"
#include "tests/game/game07_smash/SmashFixture.h"
#include "tests/game/game10_balance/BalanceFixture.h"

namespace fifteen::testing {
namespace {

using Game10::UITapButton;

MrecBannerController& Zone() {
    return *MrecBannerController::I();
}

// The level canvas's root, which keeps above the zone while the level is played.
const AdZoneInset& PlayArea() {
    for (const AdZoneInset* inset : engine::Object::FindObjectsOfType<AdZoneInset>())
        if (inset->_follow == AdZoneInset::Follow::Play &&
            inset->gameObject()->parentObject()->name() == "Canvas")
            return *inset;
    throw std::runtime_error("no play area");
}

float ScreenBottomOf(const engine::Component* element) {
    engine::Canvas::ForceUpdateCanvases();
    return element->GetComponent<engine::RectTransform>()->screenRect().yMin();
}

// The balance walk's walker and its two tap buttons, on the real services: the lobby's rotation moves
// nothing of the level; in play its view and its panels stand in the screen above the native strip.
class AdZonePlayAreaTest : public BalanceFixture {
protected:
    void SetUp() override {
        BalanceFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    static float ViewBottom() { return engine::Camera::main()->pixelRect().yMin(); }
    static float PixelsPerUnit() {
        return PlayArea().GetComponent<engine::RectTransform>()->canvas()->rootCanvas()->scaleFactor();
    }
};

TEST_F(AdZonePlayAreaTest, TheLobbyRotationMovesNothingAndPlayLivesAboveTheStrip) {
    StartServices();
    Boot();
    // The lobby: the medium rectangle, then the strip; the view and the level's panels stay whole.
    ASSERT_LT(RunUntil([] { return Zone().IsMrecInZone(); }, 40), 40);
    EXPECT_FALSE(Zone().IsPlayMode());
    EXPECT_EQ(ViewBottom(), 0.f);
    EXPECT_EQ(PlayArea().Inset(), 0.f);
    ASSERT_LT(RunUntil([] { return !Zone().IsMrecInZone(); }, 15), 15);
    ASSERT_GT(Zone().CoveredTop(), 0.f);
    EXPECT_EQ(ViewBottom(), 0.f);
    EXPECT_EQ(PlayArea().Inset(), 0.f);

    TapButton("BtnStart");
    Step();
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(Zone().IsPlayMode());
    const float strip = Zone().CoveredTop();
    EXPECT_GT(strip, 0.3f * 1920);
    EXPECT_FLOAT_EQ(ViewBottom(), strip);
    EXPECT_NEAR(PlayArea().Inset() * PixelsPerUnit(), strip, 0.5f);
    // The walker stands in the view, the tap buttons above the strip.
    const engine::Vector3 walker =
        engine::Camera::main()->WorldToScreenPoint(Player().transform()->position());
    EXPECT_GT(walker.y, strip);
    EXPECT_LT(walker.y, 1920.f);
    const auto* hud = Control().MyPanelInGame();
    ASSERT_NE(hud, nullptr);
    for (const UITapButton* button : {hud->_uITapLeft.get(), hud->_uITapRight.get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_GE(ScreenBottomOf(button), strip - 0.5f) << button->gameObject()->name();
    }

    // Back to the rotation (as the shop asks): the view is whole again.
    Zone().ShowBanner();
    Step();
    EXPECT_FALSE(Zone().IsPlayMode());
    EXPECT_EQ(ViewBottom(), 0.f);
    EXPECT_EQ(PlayArea().Inset(), 0.f);
}

// When no strip shows in play, the level is laid out exactly as without ads.
struct NoStrip {
    const char* name;
    bool services;
    bool removeAds;
    bool nativeOn;
};

class AdZoneNoStripTest : public AdZonePlayAreaTest, public ::testing::WithParamInterface<NoStrip> {};

TEST_P(AdZoneNoStripTest, PlayKeepsTheWholeScreen) {
    const NoStrip& c = GetParam();
    if (!c.nativeOn) platform::RemoteConfig::Get().SetServerValues({{"banner_native_on_off", false}});
    if (c.removeAds) engine::SaveStore::Current().SetBool("IsRemoveAds", true);
    if (c.services) StartServices();
    Boot();
    StepSeconds(1);
    TapButton("BtnStart");
    Step();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(ViewBottom(), 0.f);
    EXPECT_EQ(engine::Camera::main()->pixelRect().height, 1920.f);
    EXPECT_EQ(PlayArea().Inset(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdZoneNoStripTest,
                         ::testing::Values(NoStrip{"NoAdServices", false, false, true},
                                           NoStrip{"RemoveAds", true, true, true},
                                           NoStrip{"NativeBannerOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Taps on the world go through the smaller view: every smash lands with the strip in place.
class AdZoneSmashTest : public SmashFixture {};

TEST_F(AdZoneSmashTest, TapsOnTheWorldLandThroughTheViewAboveTheStrip) {
    engine::Screen::SetSize(1080, 1920);
    StartServices();
    BootAndStart();
    ASSERT_TRUE(Playing());
    ASSERT_GT(engine::Camera::main()->pixelRect().yMin(), 0.3f * 1920);
    SmashFor(30, 0.8);
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(Progress(), "10/10");
}

}  // namespace
}  // namespace fifteen::testing
