/*
 * Gives static access to the PhysicsWorld service of the running engine. Each call looks the world
 * up again through world() and forwards its arguments unchanged, so no state is kept here and an
 * engine with that service must exist. Ray and sphere casts pass over triggers by default, while
 * the overlap tests include them.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Shorthands for the running engine's physics world.
class Physics {
public:
    static constexpr float kInfinity = PhysicsWorld::kInfinity;

    static PhysicsWorld& world() { return Engine::Get().Service<PhysicsWorld>(); }

    static Vector3 gravity() { return world().gravity(); }
    static void SetGravity(const Vector3& g) { world().SetGravity(g); }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) { world().IgnoreLayerCollision(a, b, ignore); }
    static bool GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }
    // The casts from an origin and the overlap tests sync for themselves, so a call before them is
    // not needed.
    static void SyncTransforms() { world().SyncTransforms(); }

    // Empty when nothing is hit, when maxDistance is not above zero, or when the direction is zero
    // or not finite, which is also logged. The direction need not have unit length.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAll,
                                             QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().Raycast(origin, direction, maxDistance, layerMask, triggers);
    }
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = Layers::kAll,
                                             QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().Raycast(ray, maxDistance, layerMask, triggers);
    }
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = Layers::kAll,
                                              QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().RaycastAll(ray, maxDistance, layerMask, triggers);
    }
    // Holds one hit per collider, its nearest, in order of collider creation and not of distance.
    // Sort by distance before taking the first as the closest.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAll,
                                              QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    }
    // Colliders the sphere already overlaps at the origin are not reported. The distance is how
    // far the centre travels, not how far away the touched point is.
    static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kAll,
                                                QueryTriggers triggers = QueryTriggers::Ignore) {
        return world().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    }
    // Each collider appears once, in creation order; a radius of zero or less finds nothing.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::uint32_t layerMask = Layers::kAll,
                                                QueryTriggers triggers = QueryTriggers::Collide) {
        return world().OverlapSphere(center, radius, layerMask, triggers);
    }
    // Half extents run from the centre to the faces, so a box 2 wide has x = 1. The default
    // orientation is the identity, with w first.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                             std::uint32_t layerMask = Layers::kAll,
                                             QueryTriggers triggers = QueryTriggers::Collide) {
        return world().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    }
};

}  // namespace engine
