#pragma once

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

namespace Game4 {

// Brings a slow ball to rest: below the trail speed, each physics step takes a share of its
// linear and angular velocity away.
class FakeFriction : public engine::Behaviour {
public:
    float _friction = 1.f;
    static constexpr float kSlowSpeed = 1.f;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace Game4
