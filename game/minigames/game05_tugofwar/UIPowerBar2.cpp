/*
 * Drives a slider towards the current power and derives the target band from where the arrows were
 * laid out. SetValue must run before MinValue and MaxValue mean anything; until then both are 0.
 */
#include "game/minigames/game05_tugofwar/UIPowerBar2.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"
#include "game/core/Log.h"

namespace Game5 {

void UIPowerBar2::SetValue() {
    if (engine::Slider* slider = _slider.get()) {
        // An ease still running would pull the slider away from the 0 set next.
        engine::Tween::Kill(slider);
        slider->SetValue(0.f);
    } else {
        Log::Error("UIPowerBar2 on '", gameObject()->name(), "' has no slider");
    }
    _minValue = CalculateArrowValue(_leftArrow.get());
    _maxValue = CalculateArrowValue(_rightArrow.get());
}

float UIPowerBar2::CalculateArrowValue(const engine::RectTransform* arrow) const {
    if (!arrow) {
        Log::Error("UIPowerBar2 on '", gameObject()->name(), "': an arrow of the band is missing; it reads 0");
        return 0.f;
    }
    const auto* bar = gameObject()->GetComponent<engine::RectTransform>();
    const float width = bar ? bar->width() : 0.f;
    if (!(width > 0.f)) return 0.f;
    // Positions count from the bar's centre, so half the width is added: x 20 on a 400 wide bar
    // gives 220 / 400 = 0.55.
    return std::clamp((arrow->anchoredPosition().x + width * 0.5f) / width, 0.f, 1.f);
}

void UIPowerBar2::UpdateValue(float fill) {
    engine::Slider* slider = _slider.get();
    if (!slider) return;
    // A new ease every frame; the newest is applied last, so the slider heads for the latest value.
    engine::Tween::SliderValue(slider, fill, kEaseTime);
}

}  // namespace Game5
