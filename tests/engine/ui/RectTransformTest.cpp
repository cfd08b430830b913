#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public fifteen::testing::UiFixture {};

void ExpectCorners(const RectTransform* rt, Vector2 lo, Vector2 hi, float tol = 1e-3f) {
    const auto c = rt->GetWorldCorners();
    EXPECT_NEAR(c[0].x, lo.x, tol) << rt->name();
    EXPECT_NEAR(c[0].y, lo.y, tol) << rt->name();
    EXPECT_NEAR(c[2].x, hi.x, tol) << rt->name();
    EXPECT_NEAR(c[2].y, hi.y, tol) << rt->name();
}

}  // namespace

TEST_F(RectTransformTest, NestedAnchoredLayoutMatchesHandComputedCornersAtEachScreenSize) {
    Canvas* canvas = Canvas::Create("canvas");
    // A panel stretched over the canvas with margins, a badge pinned to the panel's top-right corner,
    // and a bar filling the left half of the badge, 10 units in and 20 units shorter.
    auto* panel = RectTransform::Create("panel", canvas);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsetMin({40, 100});
    panel->SetOffsetMax({-40, -200});
    auto* badge = Box("badge", panel, {1, 1}, {1, 1}, {200, 100}, {-20, -30}, {1, 1});
    auto* bar = Box("bar", badge, {0, 0}, {0.5f, 1}, {0, -20}, {10, 0}, {0, 0.5f});

    struct Case {
        int w, h;
        float scale;  // screen pixels per canvas unit: the 1080x1920 reference scaled to fit
        float canvasWidth;
    };
    for (const Case c : {Case{1080, 1920, 1, 1080}, Case{720, 1280, 2.f / 3, 1080}, Case{1440, 1920, 1, 1440}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        const float s = c.scale;
        const float right = c.canvasWidth;  // the panel's right edge follows the canvas's
        EXPECT_NEAR(canvas->rectTransform()->rect().height, 1920, 1e-3);
        EXPECT_NEAR(canvas->rectTransform()->rect().width, c.canvasWidth, 1e-3);
        ExpectCorners(panel, Vector2{40, 100} * s, Vector2{right - 40, 1720} * s);
        ExpectCorners(badge, Vector2{right - 260, 1590} * s, Vector2{right - 60, 1690} * s);
        ExpectCorners(bar, Vector2{right - 250, 1600} * s, Vector2{right - 150, 1680} * s);
        EXPECT_FLOAT_EQ(bar->rect().width, 100);
        EXPECT_FLOAT_EQ(bar->rect().height, 80);
        EXPECT_TRUE(bar->ContainsScreenPoint(Vector2{right - 200, 1640} * s));
        EXPECT_FALSE(bar->ContainsScreenPoint(Vector2{right - 100, 1640} * s));
    }
}

TEST_F(RectTransformTest, PerAxisWritesAndPlacementAtAScreenPoint) {
    Screen::SetSize(720, 1280);
    Canvas* canvas = Canvas::Create("canvas");
    auto* holder = Box("holder", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {100, -50});
    auto* marker = Box("marker", holder, {0, 1}, {0, 1}, {50, 50}, {30, -40});

    marker->SetAnchoredPositionX(80);
    EXPECT_EQ(marker->anchoredPosition(), (Vector2{80, -40}));
    marker->SetAnchoredPositionY(-90);
    EXPECT_EQ(marker->anchoredPosition(), (Vector2{80, -90}));
    marker->SetAnchoredPosition3D({80, -90, 7});
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().z, 7);

    marker->SetScreenPosition({200, 300});
    const Vector2 at = marker->screenPosition();
    EXPECT_NEAR(at.x, 200, 1e-3);
    EXPECT_NEAR(at.y, 300, 1e-3);
    EXPECT_FLOAT_EQ(marker->anchoredPosition3D().z, 7);
    // In canvas units: (200, 300) px is (300, 450) units; the holder's top-left is at (340, 1210).
    EXPECT_NEAR(marker->anchoredPosition().x, 300 - 340, 1e-3);
    EXPECT_NEAR(marker->anchoredPosition().y, 450 - 1210, 1e-3);
}

TEST_F(RectTransformTest, RotationAndScaleOfTheTransformShowInTheCorners) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* box = Box("box", canvas, {0, 0}, {0, 0}, {200, 100}, {500, 500});
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn about the view axis: 100 wide and 200 tall on screen.
    const Rect r = box->screenRect();
    EXPECT_NEAR(r.width, 100, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);
    EXPECT_TRUE(box->ContainsScreenPoint({500, 590}));
    EXPECT_FALSE(box->ContainsScreenPoint({590, 500}));
    box->transform()->SetLocalScale({2, 2, 1});
    EXPECT_NEAR(box->screenRect().height, 400, 1e-3);
}

TEST_F(RectTransformTest, WritesThroughTheTransformAreKeptAndParentResizesReanchorChildren) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* parent = Box("parent", canvas, {0, 0}, {0, 0}, {400, 400}, {540, 960});
    auto* child = Box("child", parent, {1, 0}, {1, 0}, {50, 50}, {-25, 25});
    // A tween or a world move writes the Transform: the anchored position follows.
    child->transform()->SetLocalPosition({150, -150, 0});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, 50}));
    // Growing the parent keeps the child at its place relative to its anchor.
    parent->SetSizeDelta({600, 400});
    const auto c = child->GetWorldCorners();
    EXPECT_NEAR(c[2].x, 540 + 300 - 50 + 25, 1e-3);
    EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, 50}));
}
