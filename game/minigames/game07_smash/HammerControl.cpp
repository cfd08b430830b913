/*
 * Swings the hammer with a tween; the object's active state doubles as the busy flag, which the
 * delayed hide clears.
 */
#include "game/minigames/game07_smash/HammerControl.h"

#include "engine/tween/Tween.h"

namespace Game7 {

void HammerControl::Hit() {
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    transform()->SetEulerAngles(_startRot);
    engine::Tween::Rotate(transform(), _endRot, _time).SetEase(engine::Ease::Linear);
    Invoke([this] { gameObject()->SetActive(false); }, _timeHide);
}

}  // namespace Game7
