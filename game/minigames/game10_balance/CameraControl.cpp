/*
 * Moves the camera in two ways: LateUpdate trails the target at a fixed offset, while the other
 * methods start timed moves to a point or a stored pose. Both write the same transform, so the
 * flights to a pose stop the following first.
 */
#include "game/minigames/game10_balance/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/core/follow/CameraFlight.h"

namespace Game10 {

void CameraControl::StartFollow() {
    if (_isFollow) return;
    engine::Transform* target = _target.get();
    if (!target) {
        Log::Error("Game10.CameraControl: nothing to follow");
        return;
    }
    _isFollow = true;
    // The offset is whatever lies between camera and target now, so the camera must be in its
    // intended place before following starts.
    _offset = transform()->position() - target->position();
}

void CameraControl::LateUpdate() {
    engine::Transform* target = _target.get();
    if (!_isFollow || !target) return;
    // At 60 frames a second and a speed of 5 the camera covers about 0.083 of the gap each frame.
    // The upper limit matters on long frames: 0.25 seconds would give 1.25 and overshoot.
    const float f = std::clamp(engine::Time::deltaTime() * _speedFollow, 0.f, 1.f);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target->position() + _offset - at) * f);
}

void CameraControl::LookAtTarget(engine::Vector3 point, float time) {
    engine::Tween::LookAt(transform(), point, time);
}

void CameraControl::ZoomToTarget(engine::Vector3 point, float time) {
    const engine::Vector3 away = transform()->position() - point;
    const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    // Keeps the direction from the point to the camera and sets the distance to kZoomDistance. A
    // camera practically on the point has no usable direction, so it goes to the point itself
    // instead of dividing by almost zero.
    const engine::Vector3 to = length > 0.00001f ? point + away * (kZoomDistance / length) : point;
    engine::Tween::Move(transform(), to, time);
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> completion) {
    StopFollow();
    // Without a pose there is no flight, and the completion is not called.
    if (engine::Transform* pose = _posCamWin.get())
        CameraFlight::FlyTo(transform(), pose, time, 0.35f, std::move(completion));
}

void CameraControl::MoveToPosStartFollow(float time, std::function<void()> completion) {
    StopFollow();
    if (engine::Transform* pose = _posStartFollow.get())
        CameraFlight::FlyTo(transform(), pose, time, 0.35f, std::move(completion));
}

}  // namespace Game10
