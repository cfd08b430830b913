#pragma once

#include "engine/core/Core.h"

// A chase camera: `distance` behind its target along the eased yaw, `height` above it, looking at it.
class SmoothFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    // Added to the target's position for the look.
    engine::Vector3 offsetTarget{0, 0, 0};
    float distance = 10.f;
    float height = 5.f;
    float rotationDamping = 3.f;
    float heightDamping = 2.f;

    void LateUpdate() override;
    void SetTarget(engine::Transform* t) { target = t; }
};
