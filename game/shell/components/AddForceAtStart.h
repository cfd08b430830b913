#pragma once

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

// Pushes its body once, at start, in a random direction of the upper half-space.
class AddForceAtStart : public engine::Behaviour {
public:
    float _valueForce = 0.f;
    engine::Ref<engine::Rigidbody> _rigidbody;

    void Awake() override;
    void Start() override;

    // x and z in [-1, 1], y in [0, 1], normalised; zero when shorter than 0.00001.
    static engine::Vector3 RandomUpperDirection();
};
