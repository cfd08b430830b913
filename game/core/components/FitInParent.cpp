/*
 * Recomputes the element's scale on enable and after each frame's updates, so it follows changes
 * of its own or its parent's height.
 */
#include "game/core/components/FitInParent.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void FitInParent::OnEnable() {
    Apply();
}

void FitInParent::LateUpdate() {
    Apply();
}

void FitInParent::Apply() {
    auto* self = GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = self ? self->parentRect() : nullptr;
    if (!parent) return;
    const float height = self->rect().height;
    const float room = parent->rect().height - 2 * _margin;
    // A height of 1000 in a parent of 860 with margin 30 leaves 800 and gives 0.8. The floor of
    // 0.1 keeps the scale positive when the margins use up the parent's whole height.
    const float scale = height > room && height > 0 ? std::max(0.1f, room / height) : 1.f;
    if (self->transform()->localScale().y != scale) self->transform()->SetLocalScale({scale, scale, 1});
}
