#include "game/minigames/game08_matrix/CameraControl.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/core/follow/CameraFlight.h"

namespace Game8 {

void CameraControl::StartFollow() {
    engine::Transform* target = _target.get();
    if (!target) {
        Log::Error("Game8.CameraControl: nothing to follow");
        return;
    }
    _isFollow = true;
    _offset = transform()->position() - target->position();
}

void CameraControl::LateUpdate() {
    engine::Transform* target = _target.get();
    if (!_isFollow || !target) return;
    const float f = std::clamp(_speedFollow * engine::Time::deltaTime(), 0.f, 1.f);
    engine::Vector3 at = transform()->position();
    const engine::Vector3 want = target->position() + _offset;
    at.x += (0.f - at.x) * f;
    at.y += (want.y - at.y) * f;
    at.z += (want.z - at.z) * f;
    transform()->SetPosition(at);
}

void CameraControl::MoveTo(const engine::Ref<engine::Transform>& held, float time,
                           std::function<void()> completion) {
    StopFollow();
    engine::Transform* pose = held.get();
    if (!pose) {
        Log::Error("Game8.CameraControl: no camera point to move to");
        return;
    }
    CameraFlight::FlyTo(transform(), pose, time, kTurnExtra, std::move(completion));
}

void CameraControl::MoveToPosStartFollow(float time, std::function<void()> completion) {
    MoveTo(_posStartFollow, time, std::move(completion));
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> completion) {
    MoveTo(_posCamWin, time, std::move(completion));
}

void CameraControl::LookAtTarget(engine::Vector3 point, float time) {
    engine::Tween::LookAt(transform(), point, time);
}

}  // namespace Game8
