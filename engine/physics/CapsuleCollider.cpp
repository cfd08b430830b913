#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Error("CapsuleCollider on '", name(), "': radius must not be negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height < 0) {
        Log::Error("CapsuleCollider on '", name(), "': height must not be negative");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    const int axis = static_cast<int>(direction_);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(radius_ * across, 1e-4f);
    const float cylinder = std::max(height_ * along - 2.f * r, 0.f);
    switch (direction_) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

void CapsuleCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    shapes::AppendCapsule(center(), radius_, std::max(height_, 2.f * radius_), static_cast<int>(direction_), vertices,
                          indices);
}

}  // namespace engine
