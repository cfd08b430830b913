/*
 * Draws small scenes with meshes, lights and canvas elements, then checks single pixels of the
 * frame that is read back. The scene is built inside LoadScene, Draw runs a frame and copies its
 * pixels, and PixelAt looks them up. Canvas elements are placed in 1080 x 1920 units while the
 * frame is 180 x 320, so a canvas position divided by six gives the pixel to test. Lit surfaces
 * are checked against loose bounds, flat interface colours and the sky against tight ones.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

const Color kSky(0.2f, 0.4f, 0.8f);

class FrameTest : public fifteen::testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before going on without a renderer.
        if (IsSkipped()) return;
        engine::RenderSettings::Reset();
        engine::TtfTextMeasurer::Install();
    }
    void TearDown() override {
        // The measurer is shared by all text and would outlive this test. This runs after a
        // skipped SetUp too.
        engine::Text::SetMeasurer(nullptr);
        RenderFixture::TearDown();
    }

    static engine::Camera* MainCamera(const Vector3& at) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor = kSky;
        return cam;
    }
    static void Sun() {
        GameObject* go = GameObject::Create("Sun");
        go->transform()->SetEulerAngles({50, -30, 0});
        go->AddComponent<engine::Light>();
    }
    static engine::MeshRenderer* Solid(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, const Color& c) {
        // The name is read before the mesh is moved into its filter below; after that the pointer
        // is empty.
        GameObject* go = GameObject::Create(mesh->name());
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>(std::move(mesh));
        return go->AddComponent<engine::MeshRenderer>(engine::Material::Create("M", c));
    }
    // A box in the canvas's 1080 x 1920 units, from its bottom-left corner.
    template <class G>
    static G* Element(engine::Canvas* canvas, const char* name, Vector2 at, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, canvas);
        // With both anchors and the pivot at the bottom-left corner, the anchored position is the
        // element's own corner and the size delta is its full size.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        return rt->gameObject()->AddComponent<G>();
    }
    // Pixels of the frame inside a box given in canvas units (the screen is a sixth of the canvas).
    int BrightPixels(Vector2 at, Vector2 size, float threshold) const {
        int n = 0;
        // The upper ends are exclusive. The label box at (90, 1560), sized 900 x 240, covers x 15
        // to 164 and y 260 to 299.
        for (int y = static_cast<int>(at.y / 6); y < static_cast<int>((at.y + size.y) / 6); ++y)
            for (int x = static_cast<int>(at.x / 6); x < static_cast<int>((at.x + size.x) / 6); ++x) {
                const Color c = PixelAt(x, y);
                n += (c.r > threshold && c.g > threshold && c.b > threshold) ? 1 : 0;
            }
        return n;
    }
};

TEST_F(FrameTest, ACubeAnImageAndALabelLandWhereTheyAreDrawn) {
    LoadScene([](engine::Scene&) {
        MainCamera({0, 0, -5});
        Sun();
        Solid(engine::Primitives::Cube({1.6f, 1.6f, 1.6f}), {0, 0, 0}, Color(0.9f, 0.15f, 0.1f))
            ->transform()->SetEulerAngles({15, 25, 0});
        engine::Canvas* canvas = engine::Canvas::Create("HUD");
        // Covers pixels 10 to 60 both ways, so (35, 35) is its middle, well away from the edges.
        Element<engine::Image>(canvas, "Badge", {60, 60}, {300, 300})->color = Color(0.1f, 0.9f, 0.2f);
        Element<engine::Image>(canvas, "Veil", {600, 60}, {420, 300})->color = Color(1, 1, 1, 0.5f);
        auto* label = Element<engine::Text>(canvas, "Label", {90, 1560}, {900, 240});
        label->text = "FIFTEEN";
        label->fontSize = 160;
        label->color = Color::White();
        label->alignment = engine::TextAnchor::MiddleCenter;
    });
    Draw();
    Keep("frame");

    const Color cube = PixelAt(width / 2, height / 2);
    // The cube is lit and turned, so its exact shade depends on the light. It only has to be
    // clearly red.
    EXPECT_GT(cube.r, 0.45f);
    EXPECT_LT(cube.g, 0.25f);
    EXPECT_LT(cube.b, 0.25f);

    const Color badge = PixelAt(35, 35);  // canvas (210, 210)
    EXPECT_NEAR(badge.r, 0.1f, 0.02f);
    EXPECT_NEAR(badge.g, 0.9f, 0.02f);
    EXPECT_NEAR(badge.b, 0.2f, 0.02f);

    // Half white over the sky.
    const Color veil = PixelAt(135, 35);  // canvas (810, 210)
    // Blending works on the stored colour values: half of 0.2 plus 0.5 gives 0.6 for red. Blending
    // in linear light would miss the tolerance.
    EXPECT_NEAR(veil.r, 0.5f * kSky.r + 0.5f, 0.02f);
    EXPECT_NEAR(veil.g, 0.5f * kSky.g + 0.5f, 0.02f);
    EXPECT_NEAR(veil.b, 0.5f * kSky.b + 0.5f, 0.02f);

    // The label's letters are white on the sky inside its box, and nothing white is drawn beside it.
    EXPECT_GT(BrightPixels({90, 1560}, {900, 240}, 0.9f), 150);
    // This strip ends just below the label's box, so text set too low or spilling out would be
    // counted.
    EXPECT_EQ(BrightPixels({90, 1320}, {900, 220}, 0.9f), 0);
    const Color sky = PixelAt(5, 300);
    EXPECT_NEAR(sky.b, kSky.b, 0.01f);
}

TEST_F(FrameTest, ARenderTexturePreviewShowsWhatItsCameraSees) {
    constexpr int kPreviewLayer = 8;
    LoadScene([](engine::Scene&) {
        // The main camera sees every layer but the preview's, and the preview camera sees only
        // that one.
        MainCamera({0, 0, -5})->cullingMask = ~engine::Layers::Mask(kPreviewLayer);
        Sun();
        // The preview stage, far below the play area, seen only by its own camera.
        GameObject* camGo = GameObject::Create("Preview Camera");
        camGo->transform()->SetPosition({0, -1000, -3});
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->cullingMask = engine::Layers::Mask(kPreviewLayer);
        // The name is the only link between camera and interface: the raw image below asks for a
        // texture with the same name.
        cam->targetTexture = "Preview";
        cam->targetTextureSize = {64, 64};
        // Alpha zero, so that the parts of the preview without a mesh let the frame behind show
        // through.
        cam->backgroundColor = Color(0, 0, 0, 0);
        // Without the layer the preview camera would skip the sphere and the texture would stay
        // empty.
        Solid(engine::Primitives::Sphere(), {0, -1000, 0}, Color(0.1f, 0.85f, 0.2f))->gameObject()->SetLayer(kPreviewLayer);

        engine::Canvas* canvas = engine::Canvas::Create("Shop");
        Element<engine::RawImage>(canvas, "Preview", {540, 240}, {480, 480})->texture = "Preview";
    });
    Draw();
    Keep("preview");

    int w = 0, h = 0;
    const auto tex = renderer().ReadRenderTexture("Preview", &w, &h);
    ASSERT_EQ(w, 64);
    // Four bytes a pixel. Stops the test here if the size is wrong, because the lines below index
    // into the data.
    ASSERT_EQ(tex.size(), 64u * 64u * 4u);
    // Rows follow one another, so pixel (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320, with
    // red first and green next.
    const std::uint8_t* mid = &tex[(32 * 64 + 32) * 4];
    EXPECT_GT(mid[1], 120);
    EXPECT_LT(mid[0], 80);
    EXPECT_EQ(tex[3], 0) << "the preview's background stays see-through";

    const Color shown = PixelAt(130, 80);  // centre of the raw image: canvas (780, 480)
    EXPECT_GT(shown.g, 0.45f);
    EXPECT_LT(shown.r, 0.3f);
    // The image starts at pixel (90, 40), so this is two pixels inside it and outside the sphere.
    // If alpha were ignored it would be black.
    const Color corner = PixelAt(92, 42);  // the raw image's transparent corner shows the sky
    EXPECT_NEAR(corner.b, kSky.b, 0.02f);
    // The main camera does not see the preview stage.
    const Color centre = PixelAt(width / 2, height / 2);
    EXPECT_NEAR(centre.b, kSky.b, 0.01f);
}

}  // namespace
