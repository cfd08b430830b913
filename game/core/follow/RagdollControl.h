#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

// Switches a character between its animation and the physics bodies below it.
class RagdollControl : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _rootIK;
    // The ragdoll's state when it is created.
    bool enableOnAwkae = false;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodys;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    // Each body's local position when it was created.
    std::vector<engine::Vector3> _originPoses;
    engine::Ref<engine::Animator> _myAnim;

    engine::Transform* RootIK() const { return _rootIK.get(); }

    void Awake() override;

    // On: bodies fall, colliders collide, the animator stops. Off: the opposite, and every body goes
    // back to where it was recorded. Either way every body comes to rest.
    void ActiveRagdoll(bool isActive);
    void AddForce(engine::Vector3 force);
    void ResetPos();
    void ChangeLayer(int layer);
};
