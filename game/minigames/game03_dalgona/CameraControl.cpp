/*
 * Moves the camera rig with tweens, starting each stage of the intro when the one before
 * completes. StartCamPath leads to AfterPath and then to the choose-case move, and callBack is
 * handed along that chain. It is also called when the path or a pose is missing, so a caller
 * waiting for it can go on. The losing shot moves a separate camera object, switched on for the
 * shot and off again on revive.
 */
#include "game/minigames/game03_dalgona/CameraControl.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "game/core/GamePlayControl.h"
#include "game/core/Log.h"

namespace Game3 {

namespace {

// A move and a turn to the pose's position and Euler angles, together; the move's handle.
engine::TweenHandle MoveToPose(engine::Transform* t, const engine::Transform* pose, float time) {
    // Both tweens run for the same time, so a completion hook on the returned move also marks the
    // end of the turn.
    engine::Tween::Rotate(t, pose->eulerAngles(), time);
    return engine::Tween::Move(t, pose->position(), time);
}

}  // namespace

void CameraControl::OnEnable() {
    GamePlayControl::OnRevive.Add(this, &CameraControl::DisableCamLose);
}

void CameraControl::OnDisable() {
    GamePlayControl::OnRevive.Remove(this, &CameraControl::DisableCamLose);
}

void CameraControl::StartCamPath(float time, float time2, std::function<void()> callBack) {
    const std::vector<engine::Vector3> points =
        _pathCam ? _pathCam->GetPaths() : std::vector<engine::Vector3>{};
    if (points.empty()) {
        Log::Error("Game3 CameraControl: the camera path is empty; straight to the poses");
        AfterPath(time2, std::move(callBack));
        return;
    }
    transform()->SetPosition(points.front());
    transform()->SetEulerAngles({0, 0, 0});
    // The rig already stands on the first point, so four points leave three to fly to. A single
    // point leaves none and goes straight on to the poses.
    std::vector<engine::Vector3> rest(points.begin() + 1, points.end());
    if (rest.empty()) {
        AfterPath(time2, std::move(callBack));
        return;
    }
    engine::Tween::Path(transform(), std::move(rest), time, {.type = engine::PathType::Linear})
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, time2, cb = std::move(callBack)]() mutable { AfterPath(time2, std::move(cb)); });
}

void CameraControl::AfterPath(float time2, std::function<void()> callBack) {
    const engine::Transform* after = _posCamAfterPath.get();
    const engine::Transform* choose = _posCamChooseCase.get();
    if (!after || !choose) {
        Log::Error("Game3 CameraControl: the after-path or choose-case pose is missing; the camera stays");
        if (callBack) callBack();
        return;
    }
    MoveToPose(transform(), after, time2).OnComplete([this, time2, cb = std::move(callBack)] {
        // The pose is looked up again because it may have gone during the time2 seconds since the
        // check above.
        if (const engine::Transform* pose = _posCamChooseCase.get()) MoveToPose(transform(), pose, time2);
        if (cb) cb();
    });
}

void CameraControl::ZoomToPos(const engine::Vector3& position, float time, std::function<void()> callBack) {
    // Only the position changes: with _disLook at 3, a tin at height 1 stops the camera at height
    // 4. The view keeps the angle it had, so the camera must already be looking down.
    engine::Tween::Move(transform(), position + engine::Vector3{0, _disLook, 0}, time)
        .OnComplete([cb = std::move(callBack)] {
            if (cb) cb();
        });
}

void CameraControl::MoveToCamWin(float time) {
    const engine::Transform* pose = _posCamWin.get();
    if (!pose) {
        Log::Error("Game3 CameraControl: no win pose; the camera stays");
        return;
    }
    engine::Tween::Move(transform(), pose->position(), time);
    engine::Tween::Rotate(transform(), pose->rotation(), time);
}

void CameraControl::MoveToCamLose(float time) {
    engine::GameObject* cam = _camLose.get();
    const engine::Transform* pose = _posCamLose.get();
    // Both are checked before the camera is switched on, so a missing pose cannot leave it showing
    // an unmoved view.
    if (!cam || !pose) {
        Log::Error("Game3 CameraControl: no lose camera or pose; the shot is not shown");
        return;
    }
    cam->SetActive(true);
    engine::Tween::Move(cam->transform(), pose->position(), time);
    engine::Tween::Rotate(cam->transform(), pose->rotation(), time);
}

void CameraControl::DisableCamLose() {
    if (engine::GameObject* cam = _camLose.get()) cam->SetActive(false);
}

}  // namespace Game3
