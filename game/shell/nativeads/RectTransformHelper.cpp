/*
 * Caches its RectTransform in Awake; ChangePosition does nothing when there is none.
 */
#include "game/shell/nativeads/RectTransformHelper.h"

void RectTransformHelper::Awake() {
    _rect = GetComponent<engine::RectTransform>();
}

void RectTransformHelper::ChangePosition() {
    if (engine::RectTransform* rect = _rect.get()) rect->SetAnchoredPosition(_position1);
}
