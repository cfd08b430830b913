/*
 * Moves the shine from -_posMoveX to _posMoveX while its alpha goes from 1 to 0.5. Each finished
 * move starts the next sweep, which first resets alpha and position.
 */
#include "game/core/components/UILightningButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

void UILightningButton::Start() { Sweep(); }

void UILightningButton::Sweep() {
    engine::Image* shine = _imgMove.get();
    if (!shine) return;
    shine->color = shine->color.WithAlpha(1);
    shine->transform()->SetLocalPosition({-_posMoveX, 0, 0});
    engine::Tween::Fade(shine, 0.5f, _timeMove);
    engine::Tween::LocalMove(shine->transform(), {_posMoveX, 0, 0}, _timeMove).OnComplete([this] {
        // A button hidden during a sweep stops after it.
        if (gameObject()->activeInHierarchy()) Sweep();
    });
}
