#include "engine/physics/CylinderCollider.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void CylinderCollider::SetRadius(float radius) {
    if (radius < 0) {
        Log::Error("CylinderCollider on '", name(), "': radius must not be negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
    if (height < 0) {
        Log::Error("CylinderCollider on '", name(), "': height must not be negative");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CylinderCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape(const Vector3& scale) const {
    const int axis = static_cast<int>(direction_);
    const float half = std::max(height_ * scale[axis] * 0.5f, 1e-4f);
    const float r = std::max(radius_ * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), 1e-4f);
    switch (direction_) {
        case Direction::X: return std::make_unique<btCylinderShapeX>(btVector3(half, r, r));
        case Direction::Z: return std::make_unique<btCylinderShapeZ>(btVector3(r, r, half));
        default: return std::make_unique<btCylinderShape>(btVector3(r, half, r));
    }
}

void CylinderCollider::AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const {
    shapes::AppendCylinder(center(), radius_, height_, static_cast<int>(direction_), vertices, indices);
}

}  // namespace engine
