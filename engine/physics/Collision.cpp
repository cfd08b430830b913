/*
 * Resolves the handles kept in collision and raycast results into pointers when asked. Objects and
 * transforms are reached through the collider, so they read as null once its handle no longer
 * resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider* Collision::collider() const { return otherCollider.get(); }
Rigidbody* Collision::rigidbody() const { return otherRigidbody.get(); }
Collider* RaycastHit::collider() const { return hitCollider.get(); }

GameObject* Collision::gameObject() const {
    const Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    const Collider* c = collider();
    return c ? c->transform() : nullptr;
}

// Gives the body the collider has now, whereas Collision::rigidbody resolves the handle stored
// with the message.
Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    const Collider* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* c = collider();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
