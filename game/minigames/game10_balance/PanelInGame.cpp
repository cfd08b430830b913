/*
 * Turns a balance value into the needle's angle: clamped to 0..1, then interpolated, so 0.75 over
 * 80..-80 gives -40.
 */
#include "game/minigames/game10_balance/PanelInGame.h"

#include <algorithm>

namespace Game10 {

void PanelInGame::UpdateValueBar(float value) {
    engine::Transform* needle = _pointBar.get();
    if (!needle) return;
    const float angle = _rangePoint.x + std::clamp(value, 0.f, 1.f) * (_rangePoint.y - _rangePoint.x);
    needle->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace Game10
