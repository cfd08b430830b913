/*
 * Starts a shake, waits a random time and repeats. The wait counts from the start of a shake:
 * three loops of 0.15 s take 0.45 s, so a wait of 1.5 s leaves 1.05 s of rest.
 */
#include "game/core/components/UIShakeButton.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"

void UIShakeButton::Start() { StartCoroutine(ShakeLoop()); }

void UIShakeButton::OnDisable() { engine::Tween::Kill(transform()); }

engine::Routine UIShakeButton::ShakeLoop() {
    for (;;) {
        engine::Tween::ShakeRotation(transform(), _duration, _shakingRotation, 10, 90, true)
            .SetLoops(_numLoopPerShake, engine::LoopType::Yoyo);
        co_await engine::Wait::Seconds(engine::Random::Range(_interval.x, _interval.y));
    }
}
