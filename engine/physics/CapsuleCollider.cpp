/*
 * Builds a Bullet capsule and matching triangles, with short capsules becoming spheres.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/physics/ShapeTriangles.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const int a = axis();
    const float along = scale[a];
    // The cross-section must stay round, so the larger of the other two scales wins; for Y these
    // are z and x.
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = std::max(radius() * across, 1e-4f);
    // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1, and height 0.8 gives 0,
    // a sphere.
    const float cylinder = std::max(height() * along - 2.f * r, 0.f);
    switch (direction()) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

void CapsuleCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    // Height is raised to at least the two caps, as in CreateShape.
    shapes::AppendCapsule(center(), radius(), std::max(height(), 2.f * radius()), axis(), vertices, indices);
}

}  // namespace engine
