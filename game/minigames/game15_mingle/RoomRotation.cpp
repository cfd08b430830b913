/*
 * Turns the carrier with a single tween and tells onStopped when it completes, whether in its own
 * time or through Settle.
 */
#include "game/minigames/game15_mingle/RoomRotation.h"

#include "engine/math/QuaternionMath.h"
#include "engine/tween/Tween.h"

namespace Game15 {

void RoomRotation::Rotate(float turn, float time) {
    // Ends the earlier tween first, so that two never drive the transform at once.
    _turn.Kill();
    _turn = engine::Tween::Rotate(transform(), {0, turn * 360.f, 0}, time, engine::RotateMode::WorldAxisAdd)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([this] {
                    if (onStopped) onStopped();
                });
}

engine::Quaternion RoomRotation::EndRotation(float turn) const {
    // The turn is multiplied on the left to act about world up, matching WorldAxisAdd in Rotate; a
    // turn of 0.25 adds 90 degrees.
    return glm::normalize(engine::Quat::Euler({0, turn * 360.f, 0}) * transform()->rotation());
}

void RoomRotation::StopRotate() {
    engine::Tween::Kill(transform());
}

void RoomRotation::Settle() {
    if (_turn.IsActive()) _turn.Complete();
}

}  // namespace Game15
