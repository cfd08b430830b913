#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A capsule along one local axis; height counts the two caps.
class CapsuleCollider : public AxialCollider {
public:
    CapsuleCollider() : AxialCollider("CapsuleCollider") {}
    CapsuleCollider(const CapsuleCollider& other) = default;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const override;
};

}  // namespace engine
