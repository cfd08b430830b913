/*
 * Switches the hall light between steady white and an endless pulse; both calls kill the light's
 * running tween first, or the old pulse would go on overwriting the new colour.
 */
#include "game/minigames/game15_mingle/LightController.h"

#include "engine/tween/Tween.h"

namespace Game15 {

void LightController::Default() {
    engine::Light* light = lightSource.get();
    if (!light) return;
    engine::Tween::Kill(light);
    light->SetColor(engine::Color::White());
}

void LightController::Effect() {
    engine::Light* light = lightSource.get();
    if (!light) return;
    engine::Tween::Kill(light);
    light->SetColor(grayColor);
    // Endless yoyo: with a duration of 0.6, grey to red and back takes 1.2 seconds.
    engine::Tween::To<engine::Color>(
        light, [light] { return light->color(); }, [light](engine::Color c) { light->SetColor(c); }, redColor,
        duration)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Game15
