#include "game/shell/components/AnimRedWarning.h"

void AnimRedWarning::Awake() {
    if (!_img) _img = GetComponent<engine::Image>();
}

void AnimRedWarning::OnEnable() {
    _blink = StartCoroutine(IE_Blink());
}

// Disabling only this component would leave the routine running beside the next one.
void AnimRedWarning::OnDisable() {
    StopCoroutine(_blink);
}

engine::Routine AnimRedWarning::IE_Blink() {
    while (true) {
        if (auto* img = _img.get()) img->SetEnabled(true);
        co_await engine::Wait::Seconds(0.5f);
        if (auto* img = _img.get()) img->SetEnabled(false);
        co_await engine::Wait::Seconds(0.5f);
    }
}
