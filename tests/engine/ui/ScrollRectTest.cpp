#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ScrollRectTest : public fifteen::testing::UiFixture {
protected:
    // A 600x600 viewport at the centre of the screen with a 600x1800 column of content, top-aligned.
    void Build() {
        Canvas* canvas = Canvas::Create("canvas");
        Image* viewportImage = ImageAt("viewport", canvas, {540, 960}, {600, 600});
        viewport = viewportImage->rectTransform();
        viewport->gameObject()->AddComponent<RectMask>();
        content = Box("content", viewport, {0, 1}, {1, 1}, {0, 1800}, {0, 0}, {0.5f, 1});
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        button = ButtonAt("item", content, {300, -100}, {500, 150}, &clicks);
        auto* rt = button->GetComponent<RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetAnchoredPosition({300, -100});
    }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ScrollRectTest, DraggingOnAnItemScrollsWithoutClickingIt) {
    Build();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
    Tap({540, 1160});
    EXPECT_EQ(clicks, 1);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Drag({540, 1160}, {540, 1460}, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.f / 1200, 1e-4);

    // Clamped: the content never leaves the view uncovered.
    Drag({540, 700}, {540, 1800}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    Drag({540, 1200}, {540, 600}, 10);
    Drag({540, 1200}, {540, 600}, 10);
    Drag({540, 1200}, {540, 600}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
}

TEST_F(ScrollRectTest, ElasticPullsSpringBackAndInertiaGlidesThenStops) {
    Build();
    DragAndHold({540, 800}, {540, 500}, 10);  // pulled down past the top edge
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300);  // the rubber band gives less than the finger moved
    TouchUp();
    StepSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    Drag({540, 800}, {540, 1100}, 5);  // a quick flick upwards
    const float released = content->anchoredPosition().y;
    Step(5);
    EXPECT_GT(content->anchoredPosition().y, released);  // still gliding
    StepSeconds(6);
    const float rest = content->anchoredPosition().y;
    Step(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    Build();
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 1200, 1e-3);
    Vector2 reported{-1, -1};
    scroll->onValueChanged.Add([&](Vector2 p) { reported = p; });
    Step();
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_NEAR(reported.y, 1, 1e-4);
}

// A panel that pops in from scale 0 carries its scroll view with it: the content stays where it was
// and can be tapped once the panel has grown.
TEST_F(ScrollRectTest, AViewScaledToNothingForAFrameKeepsItsContentInPlace) {
    Build();
    viewport->transform()->SetLocalScale({0, 0, 1});
    Step(2);
    viewport->transform()->SetLocalScale({1, 1, 1});
    Step(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    Tap({540, 1160});
    EXPECT_EQ(clicks, 1);
}
