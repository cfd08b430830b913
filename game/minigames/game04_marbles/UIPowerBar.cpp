/*
 * Sets a power bar's fill and moves its line and arrows to match.
 */
#include "game/minigames/game04_marbles/UIPowerBar.h"

#include <algorithm>

namespace Game4 {

void UIPowerBar::PlaceAt(engine::RectTransform* element, float value) const {
    if (!element) return;
    // Clamped, so markers stay on the bar: over -248 to 248, 0.75 gives 124 and 2 gives 248.
    element->SetAnchoredPositionY(_posRangle.x + std::clamp(value, 0.f, 1.f) * (_posRangle.y - _posRangle.x));
}

void UIPowerBar::UpdateValue(float fill) {
    if (engine::Image* image = _fill.get()) image->SetFillAmount(fill);
    PlaceAt(_line.get(), fill);
}

void UIPowerBar::UpdateValue(float fill, float start, float end) {
    UpdateValue(fill);
    PlaceAt(_botArrow.get(), start);
    PlaceAt(_topArrow.get(), end);
}

}  // namespace Game4
