#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/character/Humanoid.h"
#include "engine/character/Ragdoll.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Plinkar {

// The animator and ragdoll of a player or a guard. Alive: animator on, bodies kinematic, colliders off;
// dead: the animator stops and the bodies fall under physics.
class RagdollMovement : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    std::vector<engine::Ref<engine::Collider>> colliders;
    // Puts the bones back where they were when the body stood up again.
    engine::Ref<engine::Ragdoll> ragdoll;

    void Die();
    void Live();
    // Colliders are enabled exactly when the bodies are not kinematic.
    void SetKinematic(bool isKinematic);
    // Moves the bodies only while they are not kinematic.
    void AddForce(const engine::Vector3& force);
    void ChangeLayer(int layer);

    // Takes the humanoid's animator, bodies and colliders.
    void Bind(engine::Humanoid& humanoid);

protected:
    // Null, logged, when there is no animator.
    engine::Animator* Anim(const char* operation) const;
    void Play(std::string_view state, float normalizedTime = engine::Animator::kDefaultTime);
};

}  // namespace Plinkar
