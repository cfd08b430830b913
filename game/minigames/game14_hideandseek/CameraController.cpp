#include "game/minigames/game14_hideandseek/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/core/follow/CameraFlight.h"

namespace Game14 {

void CameraController::Start() {
    if (const engine::Transform* pose = _default.get())
        transform()->SetPositionAndRotation(pose->position(), pose->rotation());
    MoveToPos(_intro.get(), 0.5f);
}

void CameraController::MoveToPos(engine::Transform* anchor, float time, std::function<void()> completion) {
    StopFollow();
    if (!anchor) {
        Log::Error("Game14.CameraController: a view to fly to is missing");
        return;
    }
    CameraFlight::FlyTo(transform(), anchor, time, kTurnExtra, std::move(completion));
}

void CameraController::MoveToPosStartFollow(float time, std::function<void()> completion) {
    engine::Transform* anchor = _start.get();
    if (!anchor) {
        Log::Error("Game14.CameraController: the start view is missing");
        return;
    }
    engine::Ref<CameraController> self = this;
    CameraFlight::FlyTo(transform(), anchor, time, kTurnExtra, [self, completion = std::move(completion)] {
        if (CameraController* camera = self.get()) camera->StartFollow();
        if (completion) completion();
    });
}

void CameraController::MoveToPosCamWin(float time, std::function<void()> completion) {
    MoveToPos(_win.get(), time, std::move(completion));
}

void CameraController::StartFollow() {
    const engine::Transform* target = _target.get();
    if (!target) {
        Log::Error("Game14.CameraController: nothing to follow");
        return;
    }
    _offset = transform()->position() - target->position();
    _isFollow = true;
}

void CameraController::LateUpdate() {
    const engine::Transform* target = _target.get();
    if (!_isFollow || !target) return;
    const float f = std::clamp(_speedFollow * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (target->position() + _offset - at) * f);
}

void CameraController::LookAtTarget(engine::Vector3 point, float time) {
    engine::Tween::LookAt(transform(), point, time);
}

void CameraController::ZoomToTarget(engine::Vector3 point, float time) {
    const engine::Vector3 away = transform()->position() - point;
    const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    const engine::Vector3 to = length > 1e-5f ? point + away * (kZoomDistance / length) : point;
    engine::Tween::Move(transform(), to, time);
}

}  // namespace Game14
