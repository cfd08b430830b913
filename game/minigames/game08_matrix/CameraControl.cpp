/*
 * Flies the camera to a marked view, ending the follow first so that the two do not both steer it.
 */
#include "game/minigames/game08_matrix/CameraControl.h"

namespace Game8 {

void CameraControl::MoveToPosStartFollow(float time, std::function<void()> completion) {
    StopFollow();
    FlyToPose(_posStartFollow, time, std::move(completion));
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> completion) {
    StopFollow();
    FlyToPose(_posCamWin, time, std::move(completion));
}

}  // namespace Game8
