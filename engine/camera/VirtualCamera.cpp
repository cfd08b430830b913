/*
 * Computes a virtual camera's pose from its targets and keeps it in state_ for the brains.
 * Position comes first, because the look direction starts from it. Enabling clears the old state,
 * so the first pose is undamped.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Time.h"
#include "engine/math/QuaternionMath.h"

namespace engine {

namespace {

// Fraction of the remaining distance covered in dt, so that `damping` seconds cover 99% of it.
float DampFraction(float damping, float dt) {
    if (damping <= 0 || dt <= 0) return damping <= 0 ? 1.f : 0.f;
    // After dt = damping, exp(-4.60517) = 0.01 of the way is left. Two steps of half that time
    // leave 0.1 * 0.1, the same, so the result does not hang on the frame rate.
    constexpr float kLn100 = 4.60517f;
    return 1.f - std::exp(-kLn100 * dt / damping);
}

}  // namespace

void VirtualCamera::OnEnable() {
    stateValid_ = false;
    updatedFrame_ = -1;
    // The pose is ready before the system can offer this camera to a brain.
    UpdateState(0);
    Engine::Get().Service<CameraSystem>().Register(this);
}

void VirtualCamera::OnDisable() {
    if (auto* s = Engine::Get().FindService<CameraSystem>()) s->Unregister(this);
}

void VirtualCamera::UpdateState(float dt) {
    const std::int64_t frame = Time::frameCount();
    // Without this, several brains in one frame would advance the damping several times.
    if (stateValid_ && updatedFrame_ == frame) return;
    updatedFrame_ = frame;

    Transform* self = transform();
    Transform* followTarget = follow.get();
    Transform* lookTarget = lookAt.get();

    Vector3 position = followTarget ? followTarget->position() + followOffset : self->position();
    if (followTarget && stateValid_)
        position = state_.position + (position - state_.position) * DampFraction(positionDamping, dt);

    Quaternion rotation = self->rotation();
    if (lookTarget) {
        const Vector3 dir = lookTarget->position() + lookAtOffset - position;
        if (glm::length(dir) > 1e-5f) rotation = Quat::LookRotation(dir);
        else if (stateValid_) rotation = state_.rotation;
        if (stateValid_) rotation = Quat::Slerp(state_.rotation, rotation, DampFraction(rotationDamping, dt));
    }

    state_ = {position, rotation, fieldOfView, orthographicSize};
    stateValid_ = true;
    if ((followTarget || lookTarget) && (self->position() != position || self->rotation() != rotation))
        self->SetPositionAndRotation(position, rotation);
}

}  // namespace engine
