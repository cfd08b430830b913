/*
 * Runs rows and columns through the same code, telling the axis the children follow from the one
 * across it. CalculateLayout adds the children up along the first and takes the largest across the
 * second. SetLayout divides the box's real size using the totals stored by CalculateLayout, so
 * that must have run for the same axis before. Both get their numbers from ChildSizes, which keeps
 * the totals in step with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSettings HorizontalOrVerticalLayoutGroup::layoutSettings() const {
    LayoutSettings s = LayoutGroup::layoutSettings();
    s.Add(spacing)
        .Add(childForceExpandWidth)
        .Add(childForceExpandHeight)
        .Add(childControlWidth)
        .Add(childControlHeight);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                  int axis) const {
    Sizes s{};
    if (!controls(axis)) {
        // The group may not resize this child, so its present size serves as both minimum and
        // preferred.
        s.min = s.preferred = child.sizeDelta()[axis];
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion lifts a child's weight to at least 1; a child that asks for 3 keeps its 3.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True for a row's height and a column's width, where children lie side by side instead of
    // adding up.
    const bool across = vertical_ != (axis == 1);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a spacing per child, one more than there are gaps. An empty group has none to
    // take back and reports its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const RectTransform* self = rect();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const auto children = LayoutChildren();

    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // A flexible child fills the inner size, another stops at its preferred one, and
            // neither goes below its minimum: inner 80, minimum 20 and preferred 50 give 80 or 50.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            const float start = StartOffset(axis, required);
            if (controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its share: 50 wide in 80 at
                // alignment 0.5 starts 15 in.
                const float inCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - totalPreferred_[axis];
    // Spare room goes to flexible children by weight, so 90 over weights 1 and 2 gives 30 and 60.
    // With no weights the whole block is shifted by the alignment instead.
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0) pos = StartOffset(axis, totalPreferred_[axis] - pad);
        else perFlexible = surplus / totalFlexible_[axis];
    }
    float minToPreferred = 0;
    // Below the preferred total, all children grow from minimum by the same fraction: totals of
    // 100 and 200 in a box of 150 give 0.5. Equal totals would divide by zero.
    if (totalMin_[axis] != totalPreferred_[axis])
        minToPreferred = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine
