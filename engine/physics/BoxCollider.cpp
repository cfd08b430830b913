/*
 * Turns one stored size into a Bullet box and into triangles, refusing negative sizes.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    if (size.x < 0 || size.y < 0 || size.z < 0) {
        Log::Error("BoxCollider on '", name(), "': size must not be negative");
        return;
    }
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    // Bullet takes half extents: size 1 at scale 2 gives 1. The floor keeps a flat box from having
    // zero thickness.
    const Vector3 half = glm::max(size_ * scale * 0.5f, Vector3(1e-4f));
    // The margin set below is 0.04 for a half extent of 0.5, but 0.025 for one of 0.1.
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its margin inside the box; small boxes need a smaller one.
    shape->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    return shape;
}

void BoxCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    // Local space, so the scale that CreateShape receives is not applied here.
    shapes::AppendBox(center(), size_, vertices, indices);
}

}  // namespace engine
