/*
 * Checks a sphere's radius and turns it into a Bullet shape or into triangles.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Error("SphereCollider on '", name(), "': radius must not be negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    // Radius 0.5 with scale (1, 3, 2) gives 1.5. The floor keeps a zero radius or scale from
    // producing a sphere without size.
    return std::make_unique<btSphereShape>(std::max(radius_ * std::max({scale.x, scale.y, scale.z}), 1e-4f));
}

void SphereCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    // Uses the unscaled radius, as the triangles are local.
    shapes::AppendSphere(center(), radius_, vertices, indices);
}

}  // namespace engine
