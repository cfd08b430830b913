/*
 * Pushes a health value to the bar's image, and does nothing when none is set.
 */
#include "game/minigames/game06_runandslap/UIHPBar.h"

namespace Game6 {

void UIHPBar::UpdateUI(float value) {
    engine::Image* fill = _fill.get();
    if (!fill) return;
    fill->SetFillAmount(value);
    fill->color = value <= kLowHp ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

}  // namespace Game6
