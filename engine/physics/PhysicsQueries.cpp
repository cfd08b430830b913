// Ray, cast and overlap queries of the physics world.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsAccess.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Beyond this a query's length is treated as unbounded.
constexpr float kFarthest = 1e6f;
// A hit this close to the start, in metres, means the query began inside (or touching) the collider.
// A fraction of the length would not do: of an unbounded query it reaches a metre out.
constexpr btScalar kStartDistance = 1e-5f;

// Filters in two stages. Object runs on the broadphase proxy and is cheap, but for a body with
// several solids it cannot tell which one will be hit. Collider therefore runs again on the
// collider found behind each hit, so a body with solids on two layers reports just those on the
// mask.
struct Filter {
    std::uint32_t mask;
    QueryTriggers triggers;

    bool Object(const btCollisionObject* o) const {
        if (!PhysicsAccess::IsOurs(o)) return false;
        if (PhysicsAccess::IsTrigger(o) && triggers == QueryTriggers::Ignore) return false;
        // An object of one collider off the mask is passed over before its shape is tested at all.
        if (PhysicsAccess::SingleCollider(o) && !Collider(PhysicsAccess::ColliderOf(o, -1))) return false;
        return true;
    }
    bool Collider(const engine::Collider* c) const {
        return c && c->IsAlive() && (mask & Layers::Mask(c->gameObject()->layer())) != 0;
    }
};

// For a compound shape Bullet passes the child index in m_triangleIndex. Without shape info the
// result is -1, which ColliderOf turns into the body's first solid. For a mesh the value is a
// triangle number, which ColliderOf ignores on objects tagged as a collider.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

bool ValidDirection(const Vector3& direction, const char* query) {
    const float len2 = glm::dot(direction, direction);
    // The limit is on the squared length, so vectors up to about 1e-6 long are refused. NaN fails
    // the first comparison and infinity the second. A component of 1e20 is refused too, as its
    // square overflows a float.
    if (len2 > 1e-12f && std::isfinite(len2)) return true;
    Log::Error("Physics.", query, ": the direction must be a finite, non-zero vector");
    return false;
}

// Collects ray hits in one of two ways. With all set, the ray is never shortened and the nearest
// hit per collider is kept; otherwise each accepted hit cuts the ray, and hits holds at most one
// entry.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const Filter& f, const btVector3& from, const btVector3& to, bool all)
        : filter(f), from(from), to(to), length((to - from).length()), all(all) {
        // Triangles hit from behind are skipped, so a ray can leave a mesh through its back faces
        // without a hit.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Returning the unchanged fraction drops the hit without shortening the ray, so colliders
        // further on can still be found. On a ray 10 long, a fraction of 5e-7 is 5e-6 from the
        // start and is dropped.
        if (r.m_hitFraction * length <= kStartDistance) return m_closestHitFraction;
        engine::Collider* c = PhysicsAccess::ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Collider(c)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Hit hit{c, r.m_hitFraction, normal.normalized()};
        if (all) {
            // Keep the nearest hit per collider.
            auto it = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
            // One collider can report several times, as a mesh does for each triangle crossed.
            // Hits at 0.4 and then 0.2 leave 0.2.
            if (it == hits.end())
                hits.push_back(hit);
            else if (hit.fraction < it->fraction)
                *it = hit;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        if (hits.empty() || hit.fraction < hits[0].fraction) hits.assign(1, hit);
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }

    struct Hit {
        engine::Collider* collider;
        btScalar fraction;
        btVector3 normal;
    };
    Filter filter;
    btVector3 from, to;
    btScalar length;
    bool all;
    std::vector<Hit> hits;
};

// Fractions run along the whole ray, so 0.25 of a length of 20 is a distance of 5. The direction
// must have unit length for the point to agree with it.
RaycastHit RayHit(const RayCallback::Hit& h, const Vector3& origin, const Vector3& dir, float length) {
    RaycastHit hit;
    hit.distance = static_cast<float>(h.fraction) * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = ToVec(h.normal);
    hit.hitCollider = h.collider;
    return hit;
}

// Keeps just the nearest accepted hit of a moving shape, shortening the sweep each time as
// RayCallback does in its single-hit mode.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const Filter& f, btScalar length) : filter(f), length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction * length <= kStartDistance)
            return m_closestHitFraction;  // overlapping at the start
        engine::Collider* c = PhysicsAccess::ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Collider(c)) return m_closestHitFraction;
        // The closest fraction starts at 1, so the test on collider lets a first hit at the very
        // end of the sweep count.
        if (r.m_hitFraction >= m_closestHitFraction && collider) return m_closestHitFraction;
        collider = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Taken as a world-space point despite its name, as Bullet's own closest-hit callback
        // does.
        point = r.m_hitPointLocal;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    Filter filter;
    btScalar length;
    engine::Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// Gathers the colliders touching a probe object. A pair can give several contact points, so each
// collider is looked up in found before it is added.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const Filter& f, const btCollisionObject* probe) : filter(f), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are near but still apart; a positive distance means a
        // gap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe on either side, so the other object and its child index must
        // be picked together.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        const int index = firstIsProbe ? index1 : index0;
        engine::Collider* c = PhysicsAccess::ColliderOf(other->getCollisionObject(), index);
        if (filter.Collider(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    Filter filter;
    const btCollisionObject* probe;
    std::vector<engine::Collider*> found;
};

// Bullet's reporting order depends on its internal structures; sorting by creation order gives
// callers a steadier one.
void ByCreation(std::vector<Collider*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) {
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!ValidDirection(direction, "Raycast") || !(maxDistance > 0)) return std::nullopt;
    // Moves made to transforms since the last step must reach Bullet first, or the ray would test
    // old poses.
    SyncTransforms();
    const Vector3 dir = glm::normalize(direction);
    // Bullet needs a finite end point, so an unbounded ray is cut at kFarthest. Fractions are then
    // turned back into distances with this same length.
    const float length = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb({layerMask, triggers}, from, to, false);
    native_->world.rayTest(from, to, cb);
    if (cb.hits.empty()) return std::nullopt;
    return RayHit(cb.hits[0], origin, dir, length);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    if (!ValidDirection(direction, "RaycastAll") || !(maxDistance > 0)) return out;
    SyncTransforms();
    const Vector3 dir = glm::normalize(direction);
    const float length = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb({layerMask, triggers}, from, to, true);
    native_->world.rayTest(from, to, cb);
    // Sorted by creation and not by distance, as the hits arrive in no useful order.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayCallback::Hit& a, const RayCallback::Hit& b) {
        return a.collider->creationOrder() < b.collider->creationOrder();
    });
    for (const auto& h : cb.hits) out.push_back(RayHit(h, origin, dir, length));
    return out;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, std::uint32_t layerMask, QueryTriggers triggers) {
    if (!ValidDirection(direction, "SphereCast") || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
    SyncTransforms();
    const Vector3 dir = glm::normalize(direction);
    const float length = std::min(maxDistance, kFarthest);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    // Both ends have the identity rotation, so the sphere only slides along the line.
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCallback cb({layerMask, triggers}, length);
    native_->world.convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.collider) return std::nullopt;
    RaycastHit hit;
    // The fraction measures the path of the centre: a sphere of radius 1 sent at a wall 10 away
    // stops at about 9.
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * length;
    hit.point = ToVec(cb.point);
    hit.normal = glm::normalize(ToVec(cb.normal));
    hit.hitCollider = cb.collider;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
    if (!(radius > 0)) return {};
    SyncTransforms();
    btSphereShape sphere(radius);
    // The probe is never added to the world, and it carries no engine tag. It and its shape live
    // on the stack, which is enough because contactTest finishes with them before returning.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb({layerMask, triggers}, &probe);
    native_->world.contactTest(&probe, cb);
    ByCreation(cb.found);
    return cb.found;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    // All three must be above zero; a flat box finds nothing, and so does one with a NaN extent.
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) return {};
    SyncTransforms();
    btBoxShape box(ToBt(halfExtents));
    // The margin lies inside the box, so a thin box needs a smaller one. A smallest half extent of
    // 0.1 gives 0.025, while one of 1 gives the cap of 0.04.
    box.setMargin(std::min(0.04f, 0.25f * std::min({halfExtents.x, halfExtents.y, halfExtents.z})));
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    // Normalised because a quaternion that is not of unit length would not give Bullet a pure
    // rotation.
    probe.setWorldTransform(ToBt(center, glm::normalize(orientation)));
    OverlapCallback cb({layerMask, triggers}, &probe);
    native_->world.contactTest(&probe, cb);
    ByCreation(cb.found);
    return cb.found;
}

}  // namespace engine
