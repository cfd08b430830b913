/*
 * Measures the gap to the target once, shortly after being enabled, then holds only the height; x
 * and z stay its own.
 */
#include "game/core/follow/FollowTransformY.h"

void FollowTransformY::OnEnable() {
    Invoke(
        [this] {
            _isActive = true;
            if (const engine::Transform* target = _target.get())
                _offset = target->position() - transform()->position();
        },
        kMeasureDelay);
}

void FollowTransformY::OnDisable() {
    _isActive = false;
}

void FollowTransformY::LateUpdate() {
    const engine::Transform* target = _target.get();
    if (!_isActive || !target) return;
    engine::Vector3 at = transform()->position();
    // A target at 5 with an offset of 2 gives a height of 3.
    at.y = target->position().y - _offset.y;
    transform()->SetPosition(at);
}
