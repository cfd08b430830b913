/*
 * Drives the loading overlay's bar through one tween on the fill image: showing restarts it from
 * empty, forcing completion runs it to full over a new duration, and hiding stops it.
 */
#include "game/services/ads/LoadingAOA.h"

#include "engine/ui/UiTweens.h"

void LoadingAOA::FillTo(float duration) {
    engine::Image* fill = _imgFill.get();
    if (!fill) return;
    // Two tweens on one image would fight over its fill amount.
    engine::Tween::Kill(fill);
    engine::Tween::FillAmount(fill, 1, duration).SetEase(engine::Ease::Linear).SetUpdate(true);
}

void LoadingAOA::ShowLoading(float duration) {
    gameObject()->SetActive(true);
    // The bar keeps its last amount while hidden, so it is emptied before each run.
    if (engine::Image* fill = _imgFill.get()) fill->SetFillAmount(0);
    FillTo(duration);
}

void LoadingAOA::ForceLoadingDone(float duration) {
    FillTo(duration);
}

void LoadingAOA::HideLoading() {
    if (engine::Image* fill = _imgFill.get()) engine::Tween::Kill(fill);
    gameObject()->SetActive(false);
}
