/*
 * Checks where the grid, horizontal and vertical layout groups put their children and how large
 * they make them. Tests build a content box at a known place, add a group and small cells, force
 * an update and compare upper-left corners and sizes with numbers worked out by hand. Settings or
 * cells changed later are checked only after another forced update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public fifteen::testing::UiFixture {
protected:
    // A 1000x800 box whose top-left corner is at (40, 1860) on the screen.
    RectTransform* Content(Canvas* canvas) { return Box("content", canvas, {0, 1}, {0, 1}, {1000, 800}, {40, -60}, {0, 1}); }

    // The cells start as 10x10 boxes, so the larger sizes and the places tested later must come
    // from the group. A second call starts again at cell0, so tell cells apart by pointer and not
    // by name.
    std::vector<RectTransform*> Cells(RectTransform* parent, int n) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Box(("cell" + std::to_string(i)).c_str(), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}));
        return out;
    }
};

void ExpectTopLeft(const RectTransform* rt, float left, float top) {
    const auto c = rt->GetWorldCorners();
    EXPECT_NEAR(c[1].x, left, 1e-3) << rt->name();
    EXPECT_NEAR(c[1].y, top, 1e-3) << rt->name();
}

}  // namespace

TEST_F(LayoutTest, GridPlacesCellsInRowsAndTheFitterGrowsTheContent) {
    Canvas* canvas = Canvas::Create("canvas");
    RectTransform* content = Content(canvas);
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 150};
    grid->spacing = {20, 10};
    // The order is left, right, top, bottom, so the first cell is 30 in from the left and 40 down.
    grid->padding = {30, 0, 40, 0};
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto cells = Cells(content, 7);
    Canvas::ForceUpdateCanvases();

    // (1000 - 30 + 20) / 220 gives four columns; cells run left to right, then down.
    for (int i = 0; i < 7; ++i) {
        // Cell 5 is in column 1 and row 1: left 40 + 30 + 220 = 290, top 1860 - 40 - 160 = 1660.
        ExpectTopLeft(cells[static_cast<std::size_t>(i)], 40 + 30 + 220.f * static_cast<float>(i % 4),
                      1860 - 40 - 160.f * static_cast<float>(i / 4));
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->rect().size(), (Vector2{200, 150}));
    }
    EXPECT_FLOAT_EQ(content->rect().height, 40 + 2 * 150 + 10);

    // Items added at run time take the next cells; inactive ones take none.
    auto more = Cells(content, 3);
    more[0]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // With more[0] inactive, more[1] is the eighth cell and ends the second row, and more[2] opens
    // a third.
    ExpectTopLeft(more[1], 40 + 30 + 220 * 3, 1860 - 40 - 160);
    ExpectTopLeft(more[2], 40 + 30, 1860 - 40 - 320);
    EXPECT_FLOAT_EQ(content->rect().height, 40 + 3 * 150 + 2 * 10);

    // Centred: four cells need 860 of the 970 units inside the padding.
    grid->childAlignment = TextAnchor::UpperCenter;
    Canvas::ForceUpdateCanvases();
    ExpectTopLeft(cells[0], 40 + 30 + 55, 1860 - 40);
}

TEST_F(LayoutTest, GridWithAFixedColumnCountFromTheLowerRight) {
    Canvas* canvas = Canvas::Create("canvas");
    RectTransform* content = Content(canvas);
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The start corner turns the filling order round inside the two-by-two block, but the block
    // itself stays at the content's upper left. Cell 1 therefore goes left of cell 0, and cell 2
    // starts the row above.
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    auto cells = Cells(content, 3);
    Canvas::ForceUpdateCanvases();
    // Two columns, two rows; the first cell takes the lower-right one.
    ExpectTopLeft(cells[0], 140, 1760);
    ExpectTopLeft(cells[1], 40, 1760);
    ExpectTopLeft(cells[2], 140, 1860);
}

TEST_F(LayoutTest, HorizontalGroupSizesChildrenFromTheirPreferredSizes) {
    Canvas* canvas = Canvas::Create("canvas");
    RectTransform* row = Content(canvas);
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {5, 5, 20, 20};
    group->spacing = 10;
    group->childForceExpandWidth = false;
    auto cells = Cells(row, 3);
    const float widths[] = {100, 200, 300};
    for (int i = 0; i < 3; ++i) cells[static_cast<std::size_t>(i)]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = widths[i];
    Canvas::ForceUpdateCanvases();
    ExpectTopLeft(cells[0], 40 + 5, 1860 - 20);
    // The offset is 5 + 100 + 10 = 115, and the third cell follows at 115 + 200 + 10 = 325.
    ExpectTopLeft(cells[1], 40 + 115, 1860 - 20);
    ExpectTopLeft(cells[2], 40 + 325, 1860 - 20);
    EXPECT_FLOAT_EQ(cells[2]->rect().width, 300);
    EXPECT_FLOAT_EQ(cells[2]->rect().height, 800 - 40);  // forced to the row's height

    // Expanding hands out the free width evenly.
    group->childForceExpandWidth = true;
    Canvas::ForceUpdateCanvases();
    // Padding, two gaps and the preferred widths leave 370 of the 1000 units, about 123.33 for
    // each cell.
    const float share = (1000 - 10 - 20 - 600) / 3.f;
    EXPECT_NEAR(cells[0]->rect().width, 100 + share, 1e-3);
    ExpectTopLeft(cells[1], 40 + 5 + 100 + share + 10, 1860 - 20);
}

TEST_F(LayoutTest, VerticalGroupStacksTextsByTheirMeasuredHeights) {
    Canvas* canvas = Canvas::Create("canvas");
    RectTransform* column = Content(canvas);
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With expanding on, the spare height would be shared out between the texts and hide their
    // measured heights.
    group->childForceExpandHeight = false;
    group->spacing = 4;
    auto cells = Cells(column, 2);
    auto* one = cells[0]->gameObject()->AddComponent<Text>();
    one->text = "one line";
    one->fontSize = 50;
    auto* two = cells[1]->gameObject()->AddComponent<Text>();
    two->text = "first\nsecond";
    two->fontSize = 50;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(cells[0]->rect().height, 60);  // one line of 1.2 em
    EXPECT_FLOAT_EQ(cells[1]->rect().height, 120);
    // The second text begins below the 60 units of the first and the spacing of 4.
    ExpectTopLeft(cells[1], 40, 1860 - 64);
    EXPECT_FLOAT_EQ(cells[1]->rect().width, 1000);
}
