#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/physics/RaycastHit.h"

namespace Game13 {

// Whether a member stands on the road: a short ray straight down, cast only while airborne.
class GroundChecker : public engine::Behaviour {
public:
    std::uint32_t groundMask = 0;
    engine::Vector3 center{0, 0, 0};
    float detectDistance = 0.2f;
    bool IsGrounded = false;

    const engine::RaycastHit& Hit() const { return hit; }

    void Update() override;

private:
    engine::RaycastHit hit;
};

}  // namespace Game13
