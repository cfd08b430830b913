/*
 * Awake collects the bodies and colliders and records where each body rests, then ActiveRagdoll
 * switches those lists one way and the animator the other. ResetPos restores the recorded places,
 * so they are taken before the first switch. References to bodies destroyed since are skipped.
 */
#include "game/core/follow/RagdollControl.h"

#include "engine/character/Ragdoll.h"

void RagdollControl::Awake() {
    _myAnim = GetComponent<engine::Animator>();
    _rigidbodys.clear();
    _colliders.clear();
    _originPoses.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) {
        _rigidbodys.emplace_back(body);
        _originPoses.push_back(body->transform()->localPosition());
    }
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        _colliders.emplace_back(collider);
    // Must come last, because it works on the lists filled above.
    ActiveRagdoll(enableOnAwkae);
}

void RagdollControl::ActiveRagdoll(bool isActive) {
    // Kinematic is the inverse of active: physics moves the bodies only while the ragdoll is on.
    for (const auto& held : _rigidbodys)
        if (engine::Rigidbody* body = held.get()) engine::Ragdoll::SetBodyKinematic(*body, !isActive);
    for (const auto& held : _colliders)
        if (engine::Collider* collider = held.get()) collider->SetEnabled(isActive);
    if (engine::Animator* anim = _myAnim.get()) anim->SetEnabled(!isActive);
    if (!isActive) ResetPos();
    // Drops speed left from the previous state, so a ragdoll starts from rest.
    for (const auto& held : _rigidbodys)
        if (engine::Rigidbody* body = held.get()) body->SetVelocity({0, 0, 0});
}

void RagdollControl::AddForce(engine::Vector3 force) {
    // Each body gets the full force, so ten bodies receive ten times it in total.
    for (const auto& held : _rigidbodys)
        if (engine::Rigidbody* body = held.get()) body->AddForce(force);
}

// Local positions are relative to each parent, so they still fit after the character has moved.
void RagdollControl::ResetPos() {
    // The lists are filled together; a body destroyed since keeps its slot.
    for (std::size_t i = 0; i < _rigidbodys.size() && i < _originPoses.size(); ++i)
        if (engine::Rigidbody* body = _rigidbodys[i].get())
            body->transform()->SetLocalPosition(_originPoses[i]);
}

void RagdollControl::ChangeLayer(int layer) {
    for (const auto& held : _rigidbodys)
        if (engine::Rigidbody* body = held.get()) body->gameObject()->SetLayer(layer);
}
