#pragma once

// Small pose and material helpers shared by the physics world's files. Internal to engine/physics.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine::physics {

inline constexpr float kPoseEpsilon = 1e-5f;

inline void ApplyMaterial(btCollisionObject& o, const PhysicsMaterial& m) {
    o.setFriction(m.friction);
    o.setRestitution(m.bounciness);
    o.setUserIndex2(static_cast<int>(m.frictionCombine));
    o.setUserIndex3(static_cast<int>(m.bounceCombine));
}

inline Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

inline bool NearlyEqual(const Vector3& a, const Vector3& b) {
    const Vector3 d = glm::abs(a - b);
    return d.x <= kPoseEpsilon && d.y <= kPoseEpsilon && d.z <= kPoseEpsilon;
}
inline bool NearlyEqual(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) >= 1.f - 1e-6f; }

inline int Depth(const GameObject* go) {
    int d = 0;
    for (const GameObject* g = go->parentObject(); g; g = g->parentObject()) ++d;
    return d;
}

// The collider's pose in its body's frame (the body's own scale left out), from the local poses of the
// objects in between: unlike one worked out from world poses, it does not drift while the body moves.
inline void PoseInBody(const Collider& c, const Transform& body, Vector3& position, Quaternion& rotation) {
    position = c.center();
    rotation = Quaternion(1, 0, 0, 0);
    for (const Transform* t = c.transform(); t && t != &body; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * (t->localScale() * position);
        rotation = t->localRotation() * rotation;
    }
}

// The collider's pose in world space: the object's position moved by the centre, the object's rotation.
inline void ColliderWorldPose(const Collider& c, Vector3& position, Quaternion& rotation) {
    const Transform& t = *c.transform();
    position = t.TransformPoint(c.center());
    rotation = t.rotation();
}

}  // namespace engine::physics
