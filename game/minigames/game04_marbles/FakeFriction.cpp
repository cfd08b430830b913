/*
 * Damps a non-kinematic body on each physics step while its speed is at most kSlowSpeed, leaving
 * faster rolling to the ordinary drag.
 */
#include "game/minigames/game04_marbles/FakeFriction.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Game4 {

void FakeFriction::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void FakeFriction::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body || body->isKinematic()) return;
    const engine::Vector3 v = body->velocity();
    if (glm::length(v) > kSlowSpeed) return;
    // A 0.02 s step with _friction 5 keeps 0.9 of the velocity; the clamp makes a huge _friction
    // stop the ball rather than reverse it.
    const float keep = 1.f - std::clamp(engine::Time::fixedDeltaTime() * _friction, 0.f, 1.f);
    body->SetVelocity(v * keep);
    body->SetAngularVelocity(body->angularVelocity() * keep);
}

}  // namespace Game4
