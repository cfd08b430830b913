/*
 * Eases yaw and height separately, then places the camera from them and turns it to look. The
 * horizontal distance is not eased: it is exact after each update.
 */
#include "game/core/follow/SmoothFollow.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"

void SmoothFollow::LateUpdate() {
    const engine::Transform* aim = target.get();
    if (!aim) return;
    engine::Transform* self = transform();
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 from = self->position();
    const engine::Vector3 to = aim->position();

    const engine::Vector3 toward = to - from;
    // Yaw measured from +Z, positive toward +X.
    const float wantedYaw = std::atan2(toward.x, toward.z) * engine::Mathf::Rad2Deg;
    const float wantedHeight = to.y + height;
    const float currentYaw = self->eulerAngles().y;
    // Takes the short way round: from 350 to 10 degrees it turns 20, through 0.
    const float yaw = engine::Mathf::LerpAngle(currentYaw, wantedYaw, rotationDamping * dt);

    engine::Vector3 at = to - engine::Quat::Euler(0.f, yaw, 0.f) * engine::axis::Forward * distance;
    // Replaces the target's own height left by the line above. At 60 frames a second, a damping of
    // 2 closes about 3% of the gap.
    at.y = engine::Mathf::Lerp(from.y, wantedHeight, heightDamping * dt);
    self->SetPosition(at);
    self->LookAt(to + offsetTarget);
}
