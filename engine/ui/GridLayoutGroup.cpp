/*
 * Arranges children in equal cells: CalculateLayout reports how much room the grid wants, and
 * SetLayout sizes and places the children in the room it got. The width passes must come before
 * the height passes, because a flexible grid derives its row count from the width its box has by
 * then. The row and column arithmetic appears in both methods and has to agree, or the reported
 * height would not match the rows placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// A setting missing here could change without a new layout. With the five from the base this fills
// 13 of the 16 slots in LayoutSettings.
LayoutSettings GridLayoutGroup::layoutSettings() const {
    LayoutSettings s = LayoutGroup::layoutSettings();
    s.Add(cellSize.x).Add(cellSize.y).Add(spacing.x).Add(spacing.y).AddEnum(startCorner).AddEnum(startAxis);
    return s.AddEnum(constraint).Add(static_cast<float>(constraintCount));
}

int GridLayoutGroup::FlexibleColumns(float width) const {
    // With no positive step the columns have no limit, and the division below is avoided.
    if (cellSize.x + spacing.x <= 0) return INT_MAX;
    // A row has one gap fewer than it has cells, so one spacing is added to the width before
    // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a
    // rounding error from losing a column that just fits.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                   (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayout(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            // Rounds up, so 7 children in 3 rows need 3 columns; the 0.001 stops an exact quotient
            // from tipping over to one more.
            minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(count) - 0.001f));
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns, though the minimum
            // stays at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // Each column brings a spacing, so the one after the last column is taken off again. The
        // -1 says the grid has no opinion on flexible size.
        SetTotals(0, padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                  padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1);
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(count) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        const RectTransform* self = rect();
        const int columns = FlexibleColumns(self ? self->rect().width : 0);
        rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)));
    }
    const float space = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetTotals(1, space, space, -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = LayoutChildren();
    if (axis == 0) {
        // Sizes only; both axes are placed once the heights are known.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const RectTransform* self = rect();
    // Past this point n is at least 1, which the clamps below need for their upper bounds.
    if (!self || children.empty()) return;
    const int n = static_cast<int>(children.size());
    const Rect box = self->rect();
    const int count = std::max(1, constraintCount);

    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = FlexibleColumns(box.width);
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((box.height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }

    // The remainder picks the right-hand corners and the quotient the lower ones, so the order of
    // the Corner values matters.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really occupied, so that alignment works on the visible block: 3
        // children in a box with room for 5 columns give actualX 3.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    }

    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the occupied block; with 3 columns, index 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
