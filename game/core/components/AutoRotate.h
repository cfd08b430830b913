#pragma once

#include "engine/core/Core.h"

// A prop that turns about an axis at its own slightly random speed.
class AutoRotate : public engine::Behaviour {
public:
    enum class Space { Self, World };

    engine::Vector3 _dirRotate{0, 1, 0};
    float _speedRotate = 90;
    Space _space = Space::Self;
    engine::Vector2 _randomSpeedAdd{0, 0};
    float _speed = 0;

    void Start() override;
    void Update() override;
};
