#include "game/core/components/UIScaleButton.h"

#include "engine/tween/Tween.h"

void UIScaleButton::Start() {
    engine::Tween::Scale(transform(), _valueScale, _time).SetEase(_ease).SetLoops(-1, engine::LoopType::Yoyo);
}

// The pulse does not come back on a later enable.
void UIScaleButton::OnDisable() { engine::Tween::Kill(transform()); }
