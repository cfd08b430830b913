/*
 * Gives a rigidbody one push in a random direction that never points down. Awake finds the body on
 * the same object and Start applies the force, or logs an error if there is none.
 */
#include "game/shell/components/AddForceAtStart.h"

#include <glm/geometric.hpp>

#include "engine/math/Random.h"
#include "game/core/Log.h"

void AddForceAtStart::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

engine::Vector3 AddForceAtStart::RandomUpperDirection() {
    const engine::Vector3 v{engine::Random::Range(-1.f, 1.f), engine::Random::Range(0.f, 1.f),
                            engine::Random::Range(-1.f, 1.f)};
    const float length = glm::length(v);
    // A vector this short has no usable direction, and dividing by a length of zero would give
    // invalid numbers. Otherwise {0, 0.5, 0} becomes {0, 1, 0}.
    return length < 0.00001f ? engine::Vector3{0, 0, 0} : v / length;
}

void AddForceAtStart::Start() {
    auto* body = _rigidbody.get();
    if (!body) {
        Log::Error("AddForceAtStart on ", gameObject()->name(), " has no Rigidbody");
        return;
    }
    body->AddForce(RandomUpperDirection() * _valueForce);
}
