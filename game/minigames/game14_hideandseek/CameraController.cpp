/*
 * Moves the camera between preset anchors, starting at the default pose and flying to the intro
 * view. MoveToPos stops following before it flies, while MoveToPosStartFollow starts following on
 * arrival.
 */
#include "game/minigames/game14_hideandseek/CameraController.h"

namespace Game14 {

void CameraController::Start() {
    if (const engine::Transform* pose = _default.get())
        transform()->SetPositionAndRotation(pose->position(), pose->rotation());
    MoveToPos(_intro, 0.5f);
}

void CameraController::MoveToPos(const engine::Ref<engine::Transform>& anchor, float time,
                                 std::function<void()> completion) {
    StopFollow();
    FlyToPose(anchor, time, std::move(completion));
}

void CameraController::MoveToPosStartFollow(float time, std::function<void()> completion) {
    // Held as a Ref and checked on arrival, since the camera may be gone by then; the caller's
    // completion runs either way.
    engine::Ref<CameraController> self = this;
    FlyToPose(_start, time, [self, completion = std::move(completion)] {
        if (CameraController* camera = self.get()) camera->StartFollow();
        if (completion) completion();
    });
}

void CameraController::MoveToPosCamWin(float time, std::function<void()> completion) {
    MoveToPos(_win, time, std::move(completion));
}

}  // namespace Game14
