/*
 * Builds a Bullet cylinder scaled to the object, and its unscaled triangles, along the chosen
 * axis.
 */
#include "engine/physics/CylinderCollider.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>

#include "engine/physics/ShapeTriangles.h"

namespace engine {

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape(const Vector3& scale) const {
    const int a = axis();
    const float half = std::max(height() * scale[a] * 0.5f, 1e-4f);
    // The cross-section stays round, so the larger cross scale wins: a = 1, scale (2, 3, 1),
    // height 2 and radius 0.5 give half 3 and r 1. The floor keeps a zero size from reaching
    // Bullet.
    const float r = std::max(radius() * std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]), 1e-4f);
    switch (direction()) {
        case Direction::X: return std::make_unique<btCylinderShapeX>(btVector3(half, r, r));
        case Direction::Z: return std::make_unique<btCylinderShapeZ>(btVector3(r, r, half));
        default: return std::make_unique<btCylinderShape>(btVector3(r, half, r));
    }
}

void CylinderCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    shapes::AppendCylinder(center(), radius(), height(), axis(), vertices, indices);
}

}  // namespace engine
