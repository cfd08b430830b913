/*
 * Replaces whatever tweens the camera has with two new ones, a move and a longer turn.
 */
#include "game/core/follow/CameraFlight.h"

#include "engine/tween/Tween.h"

namespace CameraFlight {

void FlyTo(engine::Transform* camera, const engine::Transform* view, float time, float turnExtra,
           std::function<void()> arrived) {
    // Kills without completing, so an interrupted flight's arrived does not run.
    engine::Tween::Kill(camera);
    auto move = engine::Tween::Move(camera, view->position(), time);
    if (arrived) move.OnComplete(std::move(arrived));
    engine::Tween::Rotate(camera, view->rotation(), time + turnExtra);
}

}  // namespace CameraFlight
