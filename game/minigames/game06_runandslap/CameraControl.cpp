/*
 * Begins following at the first enable only, so a later enable cannot pull the camera off the duel
 * view.
 */
#include "game/minigames/game06_runandslap/CameraControl.h"

namespace Game6 {

void CameraControl::OnEnable() {
    if (_started) return;
    _started = true;
    if (_target) StartFollow();
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> callBack) {
    StopFollow();
    FlyToPose(_posCamFight, time, std::move(callBack));
}

}  // namespace Game6
