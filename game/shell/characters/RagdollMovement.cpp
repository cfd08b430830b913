/*
 * Switches a body between animation and physics, and gives derived classes their way to the
 * animator. Bind takes the references from a humanoid; Die and Live then leave the switch to the
 * ragdoll if there is one, and otherwise change the animator, bodies and colliders themselves.
 */
#include "game/shell/characters/RagdollMovement.h"

#include "game/core/Log.h"

namespace Plinkar {

void RagdollMovement::Bind(engine::Humanoid& humanoid) {
    animator = humanoid.animator();
    ragdoll = humanoid.ragdoll();
    // Cleared first, so that binding to a humanoid without a ragdoll keeps no bodies or colliders
    // of an earlier one.
    rigidbodies.clear();
    colliders.clear();
    if (auto* r = ragdoll.get()) {
        rigidbodies = r->bodies();
        colliders = r->colliders();
    }
}

void RagdollMovement::Die() {
    if (auto* r = ragdoll.get()) {
        r->SetActive(true);
        return;
    }
    // The animator stops before the bodies are released, so the two do not both drive the bones.
    // Live undoes the steps in the opposite order.
    if (auto* a = animator.get()) a->SetEnabled(false);
    SetKinematic(false);
}

void RagdollMovement::Live() {
    if (auto* r = ragdoll.get()) {
        r->SetActive(false);
        return;
    }
    SetKinematic(true);
    if (auto* a = animator.get()) a->SetEnabled(true);
}

void RagdollMovement::SetKinematic(bool isKinematic) {
    for (const auto& b : rigidbodies)
        if (auto* body = b.get()) engine::Ragdoll::SetBodyKinematic(*body, isKinematic);
    for (const auto& c : colliders)
        if (auto* collider = c.get()) collider->SetEnabled(!isKinematic);
}

void RagdollMovement::AddForce(const engine::Vector3& force) {
    for (const auto& b : rigidbodies)
        if (auto* body = b.get()) body->AddForce(force);
}

// Works through the rigidbodies, so a humanoid bound without a ragdoll has none to change.
void RagdollMovement::ChangeLayer(int layer) {
    for (const auto& b : rigidbodies)
        if (auto* body = b.get()) body->gameObject()->SetLayer(layer);
}

engine::Animator* RagdollMovement::Anim(const char* operation) const {
    auto* a = animator.get();
    if (!a) Log::Error("Movement on '", gameObject()->name(), "' has no animator; ", operation, " ignored");
    return a;
}

// The layer is fixed at 0, so derived classes cannot play a state on another layer through this
// call.
void RagdollMovement::Play(std::string_view state, float normalizedTime) {
    if (auto* a = Anim("Play")) a->Play(state, 0, normalizedTime);
}

}  // namespace Plinkar
