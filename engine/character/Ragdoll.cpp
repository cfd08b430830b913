/*
 * Collects the bodies and colliders below an object once, then switches them as a group between
 * following the animation and simulating. Gathering also records the local poses that switching
 * off restores. The switching methods gather on demand, so they work before Awake; the others act
 * on whatever has been gathered so far.
 */
#include "engine/character/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Ragdoll::Awake() {
    if (!gathered_) Gather();
}

void Ragdoll::Gather() {
    gathered_ = true;
    bodies_.clear();
    colliders_.clear();
    for (Rigidbody* b : GetComponentsInChildren<Rigidbody>(true)) bodies_.emplace_back(b);
    for (Collider* c : GetComponentsInChildren<Collider>(true)) colliders_.emplace_back(c);
    // An animator assigned beforehand is kept; the search runs only when there is none.
    if (!animator_) animator_ = GetComponentInParent<Animator>(true);
    RecordPose();
    // Brings each body's enabled state in line with its present kinematic flag. Colliders keep
    // their state until SetKinematic runs.
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) body->SetEnabled(!body->isKinematic());
}

void Ragdoll::RecordPose() {
    // Replaces the earlier record, so calling this while the limbs are simulated makes that
    // posture the one to restore.
    poses_.clear();
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) {
            Transform* t = body->transform();
            poses_.push_back(Pose{t, t->localPosition(), t->localRotation()});
        }
}

void Ragdoll::SetActive(bool on) {
    if (!gathered_) Gather();
    active_ = on;
    if (on) {
        if (Animator* a = animator_.get()) a->SetEnabled(false);
        SetKinematic(false);
    } else {
        // Bodies leave the simulation before the pose is written back, so they no longer drive the
        // bones being reset.
        SetKinematic(true);
        if (Animator* a = animator_.get()) a->SetEnabled(true);
        ResetPose();
    }
    // Runs last in both directions, so neither switch carries over earlier motion.
    ZeroVelocities();
}

// Leaves active_ and the animator alone; SetActive is the full switch.
void Ragdoll::SetKinematic(bool kinematic) {
    if (!gathered_) Gather();
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) SetBodyKinematic(*body, kinematic);
    for (const auto& c : colliders_)
        if (Collider* collider = c.get()) collider->SetEnabled(!kinematic);
}

void Ragdoll::SetBodyKinematic(Rigidbody& body, bool kinematic) {
    // A limb that only follows its bone touches nothing (its collider is off): stepping it would be
    // wasted, so it waits outside the physics world and comes back at its bone's pose.
    body.SetEnabled(!kinematic);
    body.SetKinematic(kinematic);
}

void Ragdoll::ZeroVelocities() {
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) {
            body->SetVelocity(Vector3(0));
            body->SetAngularVelocity(Vector3(0));
        }
}

void Ragdoll::ResetPose() {
    for (const auto& p : poses_)
        if (Transform* t = p.transform.get()) {
            t->SetLocalPosition(p.position);
            t->SetLocalRotation(p.rotation);
        }
}

void Ragdoll::AddForce(const Vector3& force, ForceMode mode) {
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) body->AddForce(force, mode);
}

void Ragdoll::ChangeLayer(int layer) {
    for (const auto& b : bodies_)
        if (Rigidbody* body = b.get()) body->gameObject()->SetLayer(layer);
}

}  // namespace engine
