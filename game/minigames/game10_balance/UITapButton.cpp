/*
 * Switches a tap button between bright and dimmed and pulses it on a tap. The state is remembered,
 * so the walker can ask for it every frame and only a change touches the scale.
 */
#include "game/minigames/game10_balance/UITapButton.h"

#include "engine/tween/Tween.h"
#include "game/core/utils/SetShown.h"

namespace Game10 {

void UITapButton::ShowTap() {
    // Ending the last pulse and restoring the resting scale keeps quick taps from growing the
    // button; a dimmed one peaks at 0.85 * 1.15 = 0.9775.
    engine::Tween::Kill(transform());
    const float base = _isHighLight == TypeBool::False ? kDimScale : 1.f;
    transform()->SetLocalScale({base, base, base});
    engine::Tween::Scale(transform(), base * 1.15f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

void UITapButton::HightlightTap() {
    if (_isHighLight == TypeBool::True) return;
    _isHighLight = TypeBool::True;
    transform()->SetLocalScale({1, 1, 1});
    SetShown(_blurObject, false);
}

void UITapButton::UnHightlightTap() {
    if (_isHighLight == TypeBool::False) return;
    _isHighLight = TypeBool::False;
    transform()->SetLocalScale({kDimScale, kDimScale, kDimScale});
    SetShown(_blurObject, true);
}

}  // namespace Game10
