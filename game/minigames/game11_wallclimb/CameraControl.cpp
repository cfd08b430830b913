/*
 * Moves the climb's camera rig by tweens: to a stored pose, towards a point, or round to face one.
 * The pose flights stop following first, while callers of the zoom and the turn must do that
 * themselves.
 */
#include "game/minigames/game11_wallclimb/CameraControl.h"

#include "engine/math/QuaternionMath.h"
#include "engine/tween/Tween.h"

namespace Game11 {

void CameraControl::MoveToPosCamWin(float time, std::function<void()> completion) {
    StopFollow();
    FlyToPose(_posCamWin, time, std::move(completion));
}

void CameraControl::MoveToPosStartFollow(float time, std::function<void()> completion) {
    StopFollow();
    FlyToPose(_posStartFollow, time, std::move(completion));
}

void CameraControl::LookAtTarget(engine::Vector3 point, float time) {
    const engine::Vector3 look = point - transform()->position();
    // A point almost at the rig gives no direction to look in, so the rotation is left alone.
    if (look.x * look.x + look.y * look.y + look.z * look.z < 1e-10f) return;
    // Angles read back in [0, 360): already positive.
    const engine::Vector3 euler = engine::Quat::EulerAngles(engine::Quat::LookRotation(look));
    engine::Tween::Rotate(transform(), engine::Vector3{euler.x, 0.f, euler.z}, time);
}

void CameraControl::ZoomToTarget(engine::Vector3 point, float time) {
    engine::Vector3 to = ZoomPoint(transform()->position(), point);
    // The height and depth come from the shared zoom; only the sideways part is replaced.
    to.x = 0.f;
    engine::Tween::Move(transform(), to, time);
}

}  // namespace Game11
