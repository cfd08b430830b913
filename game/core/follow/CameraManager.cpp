/*
 * Shakes the manager's own transform with a tween that starts after the delay.
 */
#include "game/core/follow/CameraManager.h"

#include "engine/tween/Tween.h"

void CameraManager::ShakeCamera(float time, float delay) {
    engine::Tween::ShakePosition(transform(), time, _valueShake, kVibrato, kRandomness, false, true)
        .SetDelay(delay);
}
