#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// A ray or a cast hitting a collider. Keeps a handle, so a stored hit reads null once the collider is gone.
struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0;
    Ref<Collider> hitCollider;

    Collider* collider() const;
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
