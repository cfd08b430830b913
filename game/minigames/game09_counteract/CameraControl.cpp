/*
 * Trails the target at a fixed offset, closing part of the gap in each late update, and offers
 * single tweened moves besides. Following does nothing until StartFollow has measured the offset.
 */
#include "game/minigames/game09_counteract/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/follow/CameraFlight.h"

namespace Game9 {

void CameraControl::StartFollow() {
    engine::Transform* target = _target.get();
    if (!target) return;
    _isFollow = true;
    // The offset comes from where the camera stands now, so it must be in its place before this
    // call.
    _offset = transform()->position() - target->position();
}

void CameraControl::LateUpdate() {
    engine::Transform* target = _target.get();
    if (!_isFollow || !target) return;
    // The clamp keeps a long frame from overshooting the goal. A speed of 4 and a 0.02 s frame
    // close 8 percent of the gap.
    const float f = std::clamp(_speedFollow * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target->position() + _offset - at) * f);
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> completion) {
    // Without a pose there is no flight, and the completion is not called either.
    if (engine::Transform* pose = _posCamWin.get())
        CameraFlight::FlyTo(transform(), pose, time, 0.35f, std::move(completion));
}

void CameraControl::MoveToPosStartFollow(float time, std::function<void()> completion) {
    if (engine::Transform* pose = _posStartFollow.get())
        CameraFlight::FlyTo(transform(), pose, time, 0.35f, std::move(completion));
}

void CameraControl::LookAtTarget(engine::Vector3 point, float time) {
    engine::Tween::LookAt(transform(), point, time);
}

void CameraControl::ZoomToTarget(engine::Vector3 point, float time) {
    const engine::Vector3 away = transform()->position() - point;
    const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    // A camera already at the point has no direction to keep, so zero avoids the division.
    // Otherwise it ends 10 units from the point on its own side: from 15 units away it moves 5
    // closer.
    const engine::Vector3 dir = length < 0.00001f ? engine::Vector3{0, 0, 0} : away / length;
    engine::Tween::Move(transform(), point + dir * 10.f, time);
}

}  // namespace Game9
