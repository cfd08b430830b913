#include "game/minigames/game06_runandslap/CameraControl.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/core/follow/CameraFlight.h"

namespace Game6 {

void CameraControl::OnEnable() {
    if (_started) return;
    _started = true;
    if (engine::Transform* target = _target.get()) {
        _isFollow = true;
        _offset = transform()->position() - target->position();
    }
}

void CameraControl::LateUpdate() {
    engine::Transform* target = _target.get();
    if (!_isFollow || !target) return;
    const float f = std::clamp(_speedFollow * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target->position() + _offset - at) * f);
}

void CameraControl::MoveToPosCamWin(float time, std::function<void()> callBack) {
    _isFollow = false;
    engine::Transform* pose = _posCamFight.get();
    if (!pose) {
        Log::Error("Game6.CameraControl: no duel view to move to");
        return;
    }
    CameraFlight::FlyTo(transform(), pose, time, kTurnExtra, std::move(callBack));
}

void CameraControl::LookAtTarget(engine::Vector3 target, float time) {
    engine::Tween::LookAt(transform(), target, time);
}

}  // namespace Game6
