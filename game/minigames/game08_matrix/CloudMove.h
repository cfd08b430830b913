#pragma once

#include "engine/core/Core.h"

namespace Game9 {

// Decor: a cloud drifting along a direction at a speed drawn once, starting over past a limit in x.
class CloudMove : public engine::Behaviour {
public:
    engine::Vector2 _speedRange{0.3f, 0.8f};
    engine::Vector3 _dir{1, 0, 0};
    // x to restart at, and the x limit.
    engine::Vector2 _clampRange{-40.f, 40.f};
    float _speed = 0.f;

    void Start() override;
    void Update() override;
};

}  // namespace Game9
