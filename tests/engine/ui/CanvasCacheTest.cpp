/*
 * Checks that a canvas skips layout while nothing changes and lays out again after a change that
 * matters to it. The fixture builds a row of three cells with known left edges, and a counting
 * group shows how often layout ran. Tests let the first layout settle, make a change, step a frame
 * and compare positions or sizes with numbers worked out by hand. The last test asks the same of
 * touch raycasts, mostly with no frame between change and check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A row that counts its layouts, so a test can tell a skipped layout from one that ran.
class CountingRow : public HorizontalLayoutGroup {
public:
    int layouts = 0;
    // A layout is counted on axis 0 only, so a pass over both axes adds one rather than two. The
    // base call must stay, because the tests also read the positions it produces.
    void CalculateLayout(int axis) override {
        if (axis == 0) ++layouts;
        HorizontalLayoutGroup::CalculateLayout(axis);
    }
};

// A 1000x200 row at the top-left of the screen holding three 100x100 cells, laid out once.
class CanvasCacheTest : public fifteen::testing::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // Also called by the case loop after it destroys the canvas, so it must set each field again
    // and leave no pointer to the former row behind.
    void Build() {
        cells.clear();
        canvas = Canvas::Create("canvas");
        row = Box("row", canvas, {0, 1}, {0, 1}, {1000, 200}, {0, 0}, {0, 1});
        group = row->gameObject()->AddComponent<CountingRow>();
        // With expanding and size control off the cells keep their own 100 units, so the left
        // edges come out at 0, 110 and 220.
        group->childForceExpandWidth = false;
        group->childControlWidth = false;
        group->childControlHeight = false;
        group->spacing = 10;
        for (int i = 0; i < 3; ++i)
            cells.push_back(
                Box(("cell" + std::to_string(i)).c_str(), row, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}));
        Canvas::ForceUpdateCanvases();
    }

    // Left edges of the cells on the screen.
    static float Left(const RectTransform* rt) { return rt->GetWorldCorners()[0].x; }

    Canvas* canvas = nullptr;
    RectTransform* row = nullptr;
    CountingRow* group = nullptr;
    std::vector<RectTransform*> cells;
};

}  // namespace

TEST_F(CanvasCacheTest, ACanvasWhereNothingChangedIsNotLaidOutAgain) {
    ASSERT_FLOAT_EQ(Left(cells[1]), 110);
    // The first layout placed the cells; the next one confirms it moved nothing.
    Step(1);
    const int layouts = group->layouts;
    Step(5);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(group->layouts, layouts);
    // Reading a box is no change.
    (void)cells[0]->anchoredPosition();
    (void)cells[0]->rect();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(group->layouts, layouts);
}

// Each change, made after the first layout, must show in the next one.
TEST_F(CanvasCacheTest, EveryChangeTheLayoutReadsIsLaidOut) {
    struct Case {
        const char* what;
        std::function<void(CanvasCacheTest&)> change;
        std::function<void(CanvasCacheTest&)> check;
    };
    const Case cases[] = {
        {"a child's size",
         [](CanvasCacheTest& t) {
             t.cells[0]->SetSizeDelta({300, 100});
         },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 310); }},
        {"a group setting", [](CanvasCacheTest& t) { t.group->spacing = 50; },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 150); }},
        {"the padding", [](CanvasCacheTest& t) { t.group->padding.left = 20; },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[0]), 20); }},
        {"an element deactivated", [](CanvasCacheTest& t) { t.cells[0]->gameObject()->SetActive(false); },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 0); }},
        {"an element destroyed", [](CanvasCacheTest& t) { Object::Destroy(t.cells[0]->gameObject()); },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 0); }},
        {"an element added",
         [](CanvasCacheTest& t) {
             auto* first = RectTransform::Create("first", t.row);
             first->SetSizeDelta({40, 40});
             first->transform()->SetAsFirstSibling();
         },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[0]), 50); }},
        {"the sibling order", [](CanvasCacheTest& t) { t.cells[2]->transform()->SetAsFirstSibling(); },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[0]), 110); }},
        {"an element re-parented",
         [](CanvasCacheTest& t) { t.cells[0]->transform()->SetParent(t.canvas->transform()); },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 0); }},
        {"an element moved through its Transform",
         [](CanvasCacheTest& t) {
             // The group owns the positions of its cells, so the next layout must undo this write
             // and put the second cell back at 110.
             t.cells[1]->transform()->SetLocalPosition({700, -50, 0});
         },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 110); }},
        {"an ignoring layout element added",
         [](CanvasCacheTest& t) {
             t.cells[0]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
         },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 0); }},
        {"the group disabled then a cell resized",
         [](CanvasCacheTest& t) {
             // The forced update runs while the group is off, so the resize is already behind it
             // when the group returns. Enabling the group must itself lead to a layout that moves
             // the second cell to 300 + 10.
             t.group->SetEnabled(false);
             t.cells[0]->SetSizeDelta({300, 100});
             Canvas::ForceUpdateCanvases();
             t.group->SetEnabled(true);
         },
         [](CanvasCacheTest& t) { EXPECT_FLOAT_EQ(Left(t.cells[1]), 310); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old canvas goes before the new one is built, so each case starts from a fresh row
        // and no change carries over to the next.
        Object::DestroyImmediate(canvas->gameObject());
        Build();
        ASSERT_FLOAT_EQ(Left(cells[1]), 110);
        c.change(*this);
        Step(1);
        c.check(*this);
    }
}

TEST_F(CanvasCacheTest, ALayoutElementComponentAddedOrRemovedAfterTheFirstLayout) {
    // A controlled width comes from what the cell asks for instead of from its own size, so the
    // cells shrink to 0 until a LayoutElement gives a preferred width.
    group->childControlWidth = true;
    Step(1);
    ASSERT_FLOAT_EQ(cells[0]->rect().width, 0);  // controlled, with nothing asking for a width
    auto* element = cells[0]->gameObject()->AddComponent<LayoutElement>();
    element->preferredWidth = 250;
    Step(1);
    EXPECT_FLOAT_EQ(cells[0]->rect().width, 250);
    element->preferredWidth = 120;
    Step(1);
    EXPECT_FLOAT_EQ(cells[0]->rect().width, 120);
    EXPECT_FLOAT_EQ(Left(cells[1]), 130);
    Object::Destroy(element);
    Step(1);
    EXPECT_FLOAT_EQ(cells[0]->rect().width, 0);
}

TEST_F(CanvasCacheTest, ATextChangedInAFittedBoxResizesIt) {
    auto* label = Box("label", canvas, {0, 0}, {0, 0}, {600, 10}, {0, 0}, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "one";
    text->fontSize = 50;
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step(1);
    // A line is 1.2 times the font size: 50 gives 60, two lines give 120, and two lines at 25 give
    // 60 again.
    EXPECT_FLOAT_EQ(label->rect().height, 60);
    text->text = "one\ntwo";
    Step(1);
    EXPECT_FLOAT_EQ(label->rect().height, 120);
    text->fontSize = 25;
    Step(1);
    EXPECT_FLOAT_EQ(label->rect().height, 60);
}

TEST_F(CanvasCacheTest, AResizedScreenOrCanvasIsLaidOutAgain) {
    // A cell stretched across the row follows the row's width, which follows the screen's.
    row->SetAnchors({0, 1}, {1, 1});
    row->SetSizeDelta({0, 200});
    auto* strip = Box("strip", row, {0, 0}, {1, 0}, {0, 10});
    // Otherwise the group would place the strip after the three cells, and its corner would no
    // longer mark the row's right edge.
    strip->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    Step(1);
    EXPECT_FLOAT_EQ(strip->GetWorldCorners()[3].x, 1080);
    // The new size keeps the screen's proportions at half the scale, so the right corner moves
    // from pixel 1080 to 540.
    Screen::SetSize(540, 960);
    Step(1);
    EXPECT_FLOAT_EQ(strip->GetWorldCorners()[3].x, 540);

    // A world-space canvas resized by its own box.
    Canvas* world = Canvas::Create("world");
    world->renderMode = RenderMode::WorldSpace;
    auto* panel = world->rectTransform();
    panel->SetSizeDelta({400, 100});
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    auto* item = Box("item", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Step(1);
    EXPECT_FLOAT_EQ(item->rect().width, 400);
    panel->SetSizeDelta({800, 100});
    Step(1);
    EXPECT_FLOAT_EQ(item->rect().width, 800);
}

TEST_F(CanvasCacheTest, ARectMovedOrResizedByATweenIsLaidOut) {
    // The row grows under a tween; a centred group spreads its cells with it, frame by frame.
    group->childAlignment = TextAnchor::UpperCenter;
    Step(1);
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320, so the first cell starts 160 left of
    // the row's centre at 500.
    ASSERT_FLOAT_EQ(Left(cells[0]), 500 - 160);
    Tween::SizeDelta(row, {2000, 200}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    // The expected edge uses the width read at this moment, so the check does not depend on the
    // exact frame the tween has reached.
    EXPECT_NEAR(Left(cells[0]), row->rect().width / 2 - 160, 1e-3);
    // Guards the check above, which would also hold for a row that never grew from 1000.
    EXPECT_GT(row->rect().width, 1200);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Left(cells[0]), 1000 - 160);

    // A tween that moves a cell through its Transform loses it to the group at the next layout.
    Tween::AnchorPos(cells[2], {900, -900}, 0.5f);
    StepSeconds(0.25);
    // The third cell sits two steps of 110 after the first, wherever the running tween wants it.
    EXPECT_FLOAT_EQ(Left(cells[2]), 1000 - 160 + 220);
}

TEST_F(CanvasCacheTest, TouchesFindElementsAddedMovedOrRemovedAfterTheFirstRaycast) {
    int clicks = 0;
    Image* blocker = ImageAt("blocker", canvas, {540, 960}, {200, 200});
    Tap({540, 960});
    // A raycast before the changes gives the canvas a result that the later ones must not reuse.
    ASSERT_EQ(EventSystem::current().RaycastTop({540, 960}), blocker->gameObject());

    // A button added on top now takes the touch.
    Button* button = ButtonAt("button", canvas, {540, 960}, {100, 100}, &clicks);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Moved under a panel that clips it away from the point.
    auto* clip = Box("clip", canvas, {0, 0}, {0, 0}, {50, 50}, {100, 100});
    clip->gameObject()->AddComponent<RectMask>();
    // Passing true keeps the button at its place on the screen, so only the mask takes it away
    // from the touch, and the way back needs no new position.
    button->transform()->SetParent(clip->transform(), true);
    EXPECT_EQ(EventSystem::current().RaycastTop({540, 960}), blocker->gameObject());

    // Back, then removed.
    button->transform()->SetParent(canvas->transform(), true);
    EXPECT_EQ(EventSystem::current().RaycastTop({540, 960}), button->gameObject());
    // No frame is stepped between this call and the raycast, so the destroyed button must drop out
    // at once.
    Object::Destroy(button->gameObject());
    EXPECT_EQ(EventSystem::current().RaycastTop({540, 960}), blocker->gameObject());
    Step(1);
    blocker->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current().RaycastTop({540, 960}), nullptr);
    EXPECT_EQ(errorCount(), 0);
}
