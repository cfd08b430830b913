/*
 * Restarts the element at _posFrom on each enable and tweens it to _posTo and back without end, a
 * round trip taking twice _timeMove, until OnDisable kills the tween.
 */
#include "game/core/components/AutoMoveUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void AutoMoveUI::OnEnable() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition3D(_posFrom);
    engine::Tween::AnchorPos3D(rect, _posTo, _timeMove).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void AutoMoveUI::OnDisable() { engine::Tween::Kill(transform()); }
