#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point where two colliders touch, seen from the collider that receives the message.
struct ContactPoint {
    Vector3 point{0.f};
    Vector3 normal{0.f};   // points from the other collider towards this one
    float separation = 0;  // negative while the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit report: the other collider, its body and where they touch.
struct Collision {
    Ref<Collider> otherCollider;
    Ref<Rigidbody> otherRigidbody;  // null when the other collider is static
    // Velocity of the other body relative to this one, as it was before the step.
    Vector3 relativeVelocity{0.f};
    // Sum of the impulses that kept the two apart during the step.
    Vector3 impulse{0.f};
    std::vector<ContactPoint> contacts;  // empty in exit messages

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
