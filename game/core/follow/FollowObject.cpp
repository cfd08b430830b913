/*
 * Each late update covers a fraction of the remaining way, so the steps shrink near the target.
 */
#include "game/core/follow/FollowObject.h"

#include <algorithm>

#include "engine/math/VectorMath.h"

void FollowObject::LateUpdate() {
    const engine::Transform* target = _target.get();
    if (!target) return;
    const engine::Vector3 aim = target->position();
    // With 0.1, a gap of 10 becomes 9, then 8.1.
    transform()->SetPosition(
        engine::Vec3::Lerp(transform()->position(), {aim.x, aim.y, 0.f}, std::clamp(_valueLerp, 0.f, 1.f)));
}
