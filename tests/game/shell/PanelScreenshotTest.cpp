/*
 * Boots the level scene with its shell panels, puts a small 3D scene behind them, draws offscreen
 * and keeps one picture each of the start and settings panels. A test goes through BootLevel(),
 * Backdrop() and Shoot() in that order, and Shoot() checks the last frame before saving it. The
 * start test then reads the same renderer again to check a colour at a known place.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "game/core/sound/ToogleSoundSprite.h"
#include "tests/game/shell/PanelScreenshotFixture.h"
#include "tests/game/shell/ShellPanelsFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class PanelScreenshotTest : public fifteen::testing::ShellPanelsFixture,
                            public fifteen::testing::PanelScreenshotFixture {
protected:
    void SetUp() override {
        ShellPanelsFixture::SetUp();
        // GTEST_SKIP returns from SetUp at once and the test body does not run, but GoogleTest
        // still calls TearDown, so TearDownRender() has to cope with a renderer that was never
        // set.
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        // The reverse of SetUp: the renderer is detached before the shell fixture beneath it is
        // taken down.
        TearDownRender();
        ShellPanelsFixture::TearDown();
    }

    // A level seen from behind the players: a sand floor and a few figures.
    static void Backdrop() {
        auto* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 6, -11});
        camera->transform()->SetEulerAngles({22, 0, 0});
        camera->AddComponent<engine::Camera>()->backgroundColor = Color::Hex(0x8FD3F4);
        auto* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<engine::Light>();
        auto solid = [](std::shared_ptr<engine::Mesh> mesh, Vector3 at, Color c) {
            // The mesh's name is read here, before the mesh is moved into its filter below.
            auto* go = GameObject::Create(mesh->name());
            go->transform()->SetPosition(at);
            go->AddComponent<engine::MeshFilter>(std::move(mesh));
            go->AddComponent<engine::MeshRenderer>(engine::Material::Create("M", c));
        };
        solid(engine::Primitives::Plane(60), {0, 0, 10}, Color::Hex(0xE8C98F));
        const Color suits[] = {Color::Hex(0x1FA37A), Color::Hex(0x1FA37A), Color::Hex(0xE2457A),
                               Color::Hex(0x1FA37A)};
        // Gives x = -3, -1, 1, 3 and z = 2, 3, 2, 3, so the figures stand in a zigzag.
        for (int i = 0; i < 4; ++i)
            solid(engine::Primitives::Capsule(0.4f, 1.8f),
                  {-3.f + 2.f * static_cast<float>(i), 0.9f, 2.f + static_cast<float>(i % 2)}, suits[i]);
    }

    // Draws a few frames (animations settled) and checks the picture is not blank.
    void Shoot(const std::string& name) {
        StepSeconds(0.8);
        EXPECT_GT(DistinctColours(), 12) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(PanelScreenshotTest, StartPanel) {
    BootLevel();
    Backdrop();
    Shoot("panel_start");
    // The start button is green where the layout puts it (bottom centre).
    engine::Canvas::ForceUpdateCanvases();
    const auto at = start.startButton->GetComponent<engine::RectTransform>()->screenPosition();
    const auto pixels = renderer_->ReadFrame();
    // Rows are kWidth pixels of four bytes: a sample at (150, 800) starts at byte (800 * 540 +
    // 150) * 4 = 1728600. The two limits together reject white, black and grey, whose red and
    // green are equal.
    const auto* p =
        &pixels[(static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x - 120)) * 4];
    EXPECT_GT(p[1], 150);
    EXPECT_LT(p[0], 120);
}

TEST_F(PanelScreenshotTest, SettingsPanel) {
    BootLevel();
    Backdrop();
    setting.panel->ActiveMe();
    // The switch is clicked by a direct call, not a tap, so one step after opening is enough.
    Step();
    setting.haptic->ClickMe();  // one switch off, to show both looks
    Shoot("panel_setting");
}

}  // namespace
