/*
 * Switches a character between animation and ragdoll physics. Bind collects the animator and the
 * bodies from a humanoid; until then, or until they are set by hand, Die, Live and AddForce have
 * nothing to act on.
 */
#include "game/shell/tukkan/BodyMovement.h"

#include "engine/character/Humanoid.h"
#include "game/core/Log.h"

namespace Tukkan {

void BodyMovement::Die() {
    // The animator must let go of the pose, or it would compete with the simulated bodies.
    if (engine::Animator* a = animator.get()) a->SetEnabled(false);
    SetKinematic(false);
}

void BodyMovement::Live() {
    if (engine::Animator* a = animator.get()) a->SetEnabled(true);
    SetKinematic(true);
}

void BodyMovement::SetKinematic(bool isKinematic) {
    for (const auto& b : rigidbodies)
        if (engine::Rigidbody* body = b.get()) engine::Ragdoll::SetBodyKinematic(*body, isKinematic);
}

void BodyMovement::AddForce(const engine::Vector3& force) {
    // Each body gets the full force, so the total push grows with their number.
    for (const auto& b : rigidbodies)
        if (engine::Rigidbody* body = b.get()) body->AddForce(force);
}

void BodyMovement::Bind(engine::Humanoid& humanoid) {
    animator = humanoid.animator();
    // Binding again drops the earlier bodies; a humanoid without a ragdoll leaves the list empty.
    rigidbodies.clear();
    if (engine::Ragdoll* ragdoll = humanoid.ragdoll())
        for (const auto& body : ragdoll->bodies()) rigidbodies.push_back(body);
}

void BodyMovement::Play(std::string_view state, float normalizedTime) {
    engine::Animator* a = animator.get();
    // A missing animator is logged here, while SetRun passes over it silently.
    if (!a) {
        Log::Error("Tukkan: '", gameObject()->name(), "' has no animator to play ", std::string(state));
        return;
    }
    a->Play(state, -1, normalizedTime);
}

void BodyMovement::SetRun(bool run) {
    if (engine::Animator* a = animator.get()) a->SetBool("Run", run);
}

}  // namespace Tukkan
