/*
 * A box along the object's local axes, kept as unscaled full edge lengths; scale enters when
 * CreateShape is called, and SetSize refuses negative sides.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const override;

private:
    Vector3 size_{1.f};
};

}  // namespace engine
