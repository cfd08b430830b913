/*
 * Gives AxialCollider a cylinder's form: both overrides read the inherited radius, height and
 * axis, one for the collision shape and one for the triangles.
 */
#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine {

// A cylinder along one local axis.
class CylinderCollider : public AxialCollider {
public:
    CylinderCollider() : AxialCollider("CylinderCollider") {}
    CylinderCollider(const CylinderCollider& other) = default;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const override;
};

}  // namespace engine
