/*
 * Looks up an element's box, canvas and group alpha afresh on each call, so moving it to another
 * parent leaves nothing stale here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

Color Graphic::drawColor() const {
    const float groupAlpha = CanvasGroup::Resolve(*gameObject()).alpha;
    // Alphas of 0.5 and 1 under a group alpha of 0.5 draw at 0.25.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
