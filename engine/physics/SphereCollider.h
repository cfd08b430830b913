#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
