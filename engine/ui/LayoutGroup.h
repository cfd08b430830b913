#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutSettings.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its element (those not ignoring layout). The canvas runs every group
// once per frame before drawing, widths first and then heights, and Canvas::ForceUpdateCanvases runs them
// at once. Positions count from the top-left corner of the box inward; children are anchored there.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Works out the group's own min, preferred and flexible size on the axis (children first).
    virtual void CalculateLayout(int axis) = 0;
    // Sizes and places the children on the axis.
    virtual void SetLayout(int axis) = 0;
    // Every setting the group's layout reads (a type with more settings adds its own).
    virtual LayoutSettings layoutSettings() const;

    float layoutMinSize(int axis) const override { return totalMin_[axis]; }
    float layoutPreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float layoutFlexibleSize(int axis) const override { return totalFlexible_[axis]; }

protected:
    RectTransform* rect() const;
    std::vector<RectTransform*> LayoutChildren() const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    float AlignmentOnAxis(int axis) const;
    // Offset from the top-left padding corner that aligns content of that size in the box.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
