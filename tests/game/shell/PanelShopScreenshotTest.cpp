/*
 * Draws the shop offscreen on its normal and epic tabs and keeps a picture of each. A test boots
 * with chosen coins and unlocked skins, adds the camera and light, opens the shop and picks a skin
 * before Shoot(). Shoot() checks both the whole frame and the separate texture that holds the live
 * preview.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/RenderSettings.h"
#include "tests/game/shell/PanelScreenshotFixture.h"
#include "tests/game/shell/ShopFixture.h"

namespace fifteen::testing {
namespace {

class PanelShopScreenshotTest : public ShopFixture, public PanelScreenshotFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        TearDownRender();
        ShopFixture::TearDown();
    }

    static void Backdrop() {
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 3, -6});
        camera->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Hex(0x8FD3F4);
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({45, -35, 0});
        sun->AddComponent<engine::Light>();
    }

    void Shoot(const std::string& name) {
        Run(1.5);
        EXPECT_GT(DistinctColours(), 40) << name << " looks blank";
        // The live preview is drawn: much of its texture is not the background.
        int w = 0, h = 0;
        const auto preview = renderer_->ReadRenderTexture(PanelShop::kPreviewTexture, &w, &h);
        ASSERT_FALSE(preview.empty()) << name;
        // The first pixel stands for the background, and a pixel counts when its red, green or
        // blue differs from it. More than a twentieth must differ: for a 200 by 200 texture, over
        // 2000 of 40000.
        int figure = 0;
        for (std::size_t p = 0; p + 3 < preview.size(); p += 4)
            figure += preview[p] != preview[0] || preview[p + 1] != preview[1] || preview[p + 2] != preview[2];
        EXPECT_GT(figure, w * h / 20) << name << ": nothing stands in the preview";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(PanelShopScreenshotTest, NormalTab) {
    // Skin 6 is not among the unlocked ones, so the picture shows a price that 4200 coins can
    // meet.
    Boot(4200, {3, 9}, 9);
    Backdrop();
    Open();
    Pick(6);
    Shoot("panel_shop");
}

TEST_F(PanelShopScreenshotTest, EpicTabShortOfCoins) {
    Boot(800, {14});
    Backdrop();
    Open();
    // The normal tab holds ids 0 to 12, so picking 16 brings up the epic tab.
    Pick(16);
    Shoot("panel_shop_epic");
}

}  // namespace
}  // namespace fifteen::testing
