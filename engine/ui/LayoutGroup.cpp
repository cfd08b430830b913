/*
 * Gives layout groups their child list, stored totals and placement arithmetic. A derived group
 * stores its totals through SetTotals, and a parent group can read them as this element's own
 * sizes, which is why inner groups must be calculated first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rect() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject()->children()) {
        // Hidden or dying children are dropped, so they leave no gap.
        if (!child->activeInHierarchy() || child->pendingDestroy()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
    }
    return out;
}

LayoutSettings LayoutGroup::layoutSettings() const {
    LayoutSettings s;
    s.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom).AddEnum(childAlignment);
    return s;
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const { return AlignmentFromTopLeft(childAlignment)[axis]; }

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const RectTransform* rt = rect();
    const float available = rt ? rt->rect().size()[axis] : 0;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Negative when the content is too big, which moves aligned content back past the padding. In
    // a box of 300 with padding 10 on each side, content of 100 at alignment 0.5 starts at 10 + 90
    // = 100.
    const float surplus = available - (requiredWithoutPadding + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 d = child.sizeDelta();
    d[axis] = size;
    child.SetSizeDelta(d);
    // Comes after the resize, because placing reads the size back.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0, 1}, {0, 1});
    const float size = child.sizeDelta()[axis];
    const float pivot = child.pivot()[axis];
    Vector2 p = child.anchoredPosition();
    // Positions count downward but y grows upward, hence the minus signs: pos 10, size 100 and
    // pivot 0.5 give x 60 or y -60.
    p[axis] = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
    child.SetAnchoredPosition(p);
}

}  // namespace engine
