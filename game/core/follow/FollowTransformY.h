#pragma once

#include "engine/core/Core.h"

// Keeps its height at a fixed distance below its target's, measured a moment after it is enabled.
class FollowTransformY : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _offset{0, 0, 0};
    bool _isActive = false;

    // Game seconds from the enable to the measure.
    static constexpr double kMeasureDelay = 0.1;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
