/*
 * Each update brings the virtual cameras up to date, picks the live one and writes its pose, or a
 * blend towards it, to the transform and the Camera beside the brain. A blend starts from a
 * snapshot of the pose at the moment of the change, while its target is read afresh on each
 * update.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace engine {

void CameraBrain::OnEnable() { Engine::Get().Service<CameraSystem>().Register(this); }

void CameraBrain::OnDisable() {
    // With no system there is no list to leave.
    if (auto* s = Engine::Get().FindService<CameraSystem>()) s->Unregister(this);
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return active_.get(); }

CameraPose CameraBrain::CurrentPose() const {
    CameraPose p{transform()->position(), transform()->rotation()};
    if (const Camera* cam = GetComponent<Camera>()) {
        p.fieldOfView = cam->fieldOfView;
        p.orthographicSize = cam->orthographicSize;
    }
    return p;
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* cam = GetComponent<Camera>()) {
        cam->fieldOfView = pose.fieldOfView;
        cam->orthographicSize = pose.orthographicSize;
    }
}

void CameraBrain::ManualUpdate(float dt) {
    auto& system = Engine::Get().Service<CameraSystem>();
    for (VirtualCamera* v : system.virtualCameras()) v->UpdateState(dt);

    VirtualCamera* best = system.HighestPriority();
    if (best != active_.get()) {
        active_ = best;
        blending_ = false;
        if (best && everLive_ && defaultBlend.duration() > 0) {
            // Copied, so a later change to defaultBlend does not alter a blend under way.
            blend_ = defaultBlend;
            blendFrom_ = CurrentPose();
            blendElapsed_ = 0;
            blending_ = true;
        }
        everLive_ = everLive_ || best;
    } else if (blending_) {
        // Time counts from the update after the change; the first one has weight 0 and leaves the
        // camera where it was.
        blendElapsed_ += dt;
    }
    if (!best) return;

    CameraPose pose = best->state();
    if (blending_) {
        // Frame times add up in floats: sixty frames of 1/60 s make a whole second.
        if (blendElapsed_ + 1e-4f >= blend_.duration()) blending_ = false;
        else pose = Interpolate(blendFrom_, pose, blend_.Evaluate(blendElapsed_ / blend_.duration()));
    }
    Apply(pose);
}

}  // namespace engine
