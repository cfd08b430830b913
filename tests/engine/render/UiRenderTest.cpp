#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/PngReader.h"
#include "engine/mesh/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

// The canvas is 1080 x 1920 units on a 180 x 320 frame: six units to a pixel.
class UiRenderTest : public fifteen::testing::RenderFixture {
protected:
    static RectTransform* Box(const engine::Component* parent, Vector2 at, Vector2 size) {
        RectTransform* rt = RectTransform::Create("Box", parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        return rt;
    }
    static Image* Fill(RectTransform* rt, const Color& c) {
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }
    Color At(Vector2 canvas) const { return PixelAt(static_cast<int>(canvas.x / 6), static_cast<int>(canvas.y / 6)); }
};

TEST_F(UiRenderTest, MasksClipFillsCropAndGroupsFade) {
    LoadScene([](engine::Scene&) {
        engine::Canvas* canvas = engine::Canvas::Create("UI");
        Fill(Box(canvas, {0, 0}, {1080, 1920}), Color::Black());
        // A mask of 300 x 300 holding a child twice as wide: only the masked part shows.
        RectTransform* window = Box(canvas, {60, 1500}, {300, 300});
        Fill(window, Color(0.2f, 0.2f, 0.2f));
        window->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
        Fill(Box(window, {0, 0}, {600, 300}), Color::Red());
        // A bar filled to 40 % from the left.
        Image* bar = Fill(Box(canvas, {60, 1000}, {900, 120}), Color::Green());
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.4f);
        // A group at quarter alpha over black.
        RectTransform* group = Box(canvas, {60, 400}, {300, 300});
        group->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.25f;
        Fill(Box(group, {0, 0}, {300, 300}), Color::White());
    });
    Draw();
    Keep("ui");

    EXPECT_GT(At({200, 1650}).r, 0.95f) << "inside the mask";
    EXPECT_LT(At({500, 1650}).r, 0.05f) << "the child is clipped outside the mask";
    EXPECT_LT(At({100, 1650}).g + At({100, 1650}).b, 0.05f) << "the hidden mask graphic is not drawn";

    EXPECT_GT(At({300, 1060}).g, 0.95f);
    EXPECT_LT(At({500, 1060}).g, 0.05f) << "past 40 % of the bar";

    EXPECT_NEAR(At({200, 550}).r, 0.25f, 0.02f);
}

TEST_F(UiRenderTest, ASlicedImageWithoutItsCentreLeavesTheMiddleUndrawn) {
    LoadScene([](engine::Scene&) {
        engine::Sprite solid;
        solid.name = "TestSolidSliced";
        solid.size = {128, 128};
        solid.border = {48, 48, 48, 48};
        solid.shapes.push_back({engine::SpriteShape::Kind::Rect, {{0, 0}, {1, 1}}, 0, 0, Color::White()});
        engine::SpriteRegistry::Register(solid);
        engine::Canvas* canvas = engine::Canvas::Create("UI");
        Fill(Box(canvas, {0, 0}, {1080, 1920}), Color::Black());
        for (auto [x, centre] : {std::pair{60.f, true}, std::pair{600.f, false}}) {
            Image* img = Fill(Box(canvas, {x, 600}, {420, 600}), Color::White());
            img->sprite = "TestSolidSliced";
            img->type = Image::Type::Sliced;
            img->fillCenter = centre;
        }
    });
    Draw();
    EXPECT_GT(At({270, 900}).r, 0.95f) << "the centre is drawn by default";
    EXPECT_LT(At({810, 900}).r, 0.05f) << "no centre";
    EXPECT_GT(At({624, 900}).r, 0.95f) << "the left border";
    EXPECT_GT(At({810, 624}).r, 0.95f) << "the bottom border";
}

TEST_F(UiRenderTest, AScreenshotReadsBackTheRightWayUp) {
    LoadScene([](engine::Scene&) {
        engine::Canvas* canvas = engine::Canvas::Create("UI");
        Fill(Box(canvas, {0, 0}, {1080, 960}), Color::Blue());
        Fill(Box(canvas, {0, 960}, {1080, 960}), Color::Red());
    });
    Draw();
    const std::string path = ::testing::TempDir() + "/fifteen_shot.png";
    ASSERT_TRUE(renderer().SaveScreenshot(path));
    auto png = engine::ReadPng(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), width);
    EXPECT_EQ(png->height(), height);
    // Texture rows go up from the bottom, like the frame: the top half is red in both.
    EXPECT_EQ(png->GetPixel(5, height - 5), Color::Red());
    EXPECT_EQ(png->GetPixel(5, 5), Color::Blue());
}

TEST_F(UiRenderTest, AnUnwritableScreenshotIsLoggedNotThrown) {
    LoadScene([](engine::Scene&) {});
    Draw();
    EXPECT_FALSE(renderer().SaveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot write /nonexistent-dir/shot.png"));
}

}  // namespace

namespace {

// A world-space canvas 2 units square, five units in front of the main camera, over black.
engine::Canvas* SignBeforeTheCamera() {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -5});
    camGo->AddComponent<engine::Camera>()->backgroundColor = Color::Black();
    engine::Canvas* sign = engine::Canvas::Create("Sign");
    sign->renderMode = engine::RenderMode::WorldSpace;
    sign->rectTransform()->SetSizeDelta({2, 2});
    return sign;
}

TEST_F(UiRenderTest, AWorldSpaceCanvasStandsInTheViewReadingLeftToRight) {
    LoadScene([](engine::Scene&) {
        engine::Canvas* sign = SignBeforeTheCamera();
        // Its left half red, its right half green, as seen from the camera.
        Fill(Box(sign, {0, 0}, {1, 2}), Color::Red());
        Fill(Box(sign, {1, 0}, {1, 2}), Color::Green());
    });
    Draw();
    Keep("world_canvas");
    EXPECT_GT(PixelAt(width / 2 - 20, height / 2).r, 0.9f);
    EXPECT_GT(PixelAt(width / 2 + 20, height / 2).g, 0.9f);
    EXPECT_LT(PixelAt(5, 5).r + PixelAt(5, 5).g, 0.05f);
}

// Plain boxes of two canvases share a texture, yet each canvas keeps its own view: the world's sign
// stays in the middle of the frame and the overlay's box in its corner, in either drawing order.
TEST_F(UiRenderTest, EachCanvasDrawsInItsOwnViewWhenTheirImagesShareATexture) {
    for (const int overlayOrder : {-1, 1}) {
        LoadScene([overlayOrder](engine::Scene&) {
            Fill(Box(SignBeforeTheCamera(), {0, 0}, {2, 2}), Color::Green());
            engine::Canvas* overlay = engine::Canvas::Create("Overlay");
            overlay->sortingOrder = overlayOrder;
            Fill(Box(overlay, {60, 60}, {240, 240}), Color::Red());
        });
        Draw();
        EXPECT_GT(PixelAt(width / 2, height / 2).g, 0.9f) << "overlay order " << overlayOrder;
        EXPECT_GT(At({180, 180}).r, 0.9f) << "overlay order " << overlayOrder;
        EXPECT_LT(At({180, 180}).g, 0.1f) << "overlay order " << overlayOrder;
    }
}

}  // namespace
