#pragma once

#include "engine/core/Core.h"

// Eases toward its target's x and y in the plane z = 0, after the frame's other updates.
class FollowObject : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;
    // The fraction of the way covered each frame, clamped to 0..1.
    float _valueLerp = 0.1f;

    void LateUpdate() override;
    // The target is set in the scene; this does nothing.
    void SetTargert(engine::Transform*) {}
};
