#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Humanoid;
}

namespace Tukkan {

// The animator and ragdoll bodies of this set's characters and guards (no collider list).
class BodyMovement : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

    // Animator off, bodies simulated.
    void Die();
    // Animator on, bodies kinematic.
    void Live();
    void SetKinematic(bool isKinematic);
    void AddForce(const engine::Vector3& force);

    void Bind(engine::Humanoid& humanoid);

protected:
    void Play(std::string_view state, float normalizedTime = engine::Animator::kDefaultTime);
    void SetRun(bool run);
};

}  // namespace Tukkan
