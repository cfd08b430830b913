#pragma once

#include "engine/core/Core.h"

namespace Game13 {

// A pad that throws every member entering it up into the air.
class JumpArea : public engine::Behaviour {
public:
    float force = 15.f;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Game13
