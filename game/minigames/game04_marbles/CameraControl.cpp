/*
 * Glides the rig to the win or lose pose over the given time, first killing tweens already on its
 * transform so that two do not pull it different ways.
 */
#include "game/minigames/game04_marbles/CameraControl.h"

#include "engine/tween/Tween.h"
#include "game/core/Log.h"

namespace Game4 {

void CameraControl::MoveToPosCamWinLose(float time) {
    const engine::Transform* pose = _posCamWinLose.get();
    if (!pose) {
        Log::Error("CameraControl: no win or lose pose is set; the camera stays where it is");
        return;
    }
    engine::Tween::Kill(transform());
    engine::Tween::Move(transform(), pose->position(), time);
    engine::Tween::Rotate(transform(), pose->rotation(), time);
}

}  // namespace Game4
