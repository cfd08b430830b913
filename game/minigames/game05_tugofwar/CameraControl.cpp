/*
 * Eases the camera after its target at the offset the two had at Start, until a move to an end
 * pose takes over. Both end moves go through MoveTo, which turns following off before it looks at
 * the pose.
 */
#include "game/minigames/game05_tugofwar/CameraControl.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/core/Log.h"

namespace Game5 {

void CameraControl::Start() {
    _isFollow = true;
    if (const engine::Transform* target = _posFollow.get())
        _offset = transform()->position() - target->position();
}

void CameraControl::LateUpdate() {
    if (!_isFollow) return;
    const engine::Transform* target = _posFollow.get();
    if (!target) return;
    // At speed 2 and 60 frames a second a step covers about 1/30 of the gap; the clamp keeps a
    // long frame from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * _speedFollow, 0.f, 1.f);
    const engine::Vector3 from = transform()->position();
    transform()->SetPosition(from + (target->position() + _offset - from) * t);
}

void CameraControl::MoveTo(const engine::Transform* pose, float time) {
    _isFollow = false;
    if (!pose) {
        Log::Error("CameraControl: no end pose is set; the camera stays where it is");
        return;
    }
    // Tweens still running on this transform would pull against the new ones.
    engine::Tween::Kill(transform());
    engine::Tween::Move(transform(), pose->position(), time);
    engine::Tween::Rotate(transform(), pose->rotation(), time);
}

void CameraControl::MoveToPosCamWin(float time) { MoveTo(_posCamWin.get(), time); }

void CameraControl::MoveToPosCamLose(float time) { MoveTo(_posCamLose.get(), time); }

}  // namespace Game5
