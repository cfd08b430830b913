#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of cellSize, `spacing` apart, filling rows (or columns) from startCorner. The
// number of columns follows the box's width unless a column or row count is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    LayoutSettings layoutSettings() const override;

private:
    int FlexibleColumns(float width) const;
};

}  // namespace engine
