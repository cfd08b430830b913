/*
 * Shows a power value as a fill and a line, and slides the band's arrows when both limits are
 * given.
 */
#include "game/minigames/game05_tugofwar/UIPowerBar.h"

#include <algorithm>

#include "engine/ui/UiTweens.h"

namespace Game5 {

float UIPowerBar::AnchoredX(float value) const {
    // With a span of -200 to 200, a value of 0.75 gives -200 + 0.75 * 400 = 100; values outside 0
    // to 1 stop at the ends.
    return _posRangle.x + std::clamp(value, 0.f, 1.f) * (_posRangle.y - _posRangle.x);
}

void UIPowerBar::UpdateValue(float value, std::optional<float> start, std::optional<float> end) {
    if (engine::Image* fill = _fill.get()) fill->SetFillAmount(value);
    if (engine::RectTransform* line = _line.get()) line->SetAnchoredPositionX(AnchoredX(value));
    if (!start || !end) return;
    if (engine::RectTransform* left = _leftArrow.get()) engine::Tween::AnchorPosX(left, AnchoredX(*start), kArrowTime);
    if (engine::RectTransform* right = _rightArrow.get()) engine::Tween::AnchorPosX(right, AnchoredX(*end), kArrowTime);
}

}  // namespace Game5
