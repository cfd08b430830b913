#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;
class PhysicsWorld;

// A shape that takes part in physics. A collider moves with the nearest Rigidbody on its object or
// above it (solid colliders of one body form one compound shape); with none it is static.
// A trigger reports overlaps and never pushes.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    // The body this collider moves with, or null when static.
    Rigidbody* attachedRigidbody() const;
    BodyKind bodyKind() const;
    Vector3 worldCenter() const;

    // The shape's triangles in world space, outward faces clockwise (cross(b - a, c - a) points out).
    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape scaled by the object's scale, centred on the origin (the centre is applied by the world).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The unscaled shape's triangles in local space, centre included.
    virtual void AppendLocalTriangles(std::vector<Vector3>& vertices, std::vector<std::uint32_t>& indices) const = 0;
    // Subclasses call this when a size changes.
    void ShapeChanged();
    // Leaves the physics world at once; destructors of subclasses that own shape data call it first.
    void ReleaseFromWorld();

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class ContactTracker;

    bool isTrigger_ = false;
    Vector3 center_{0.f};
    PhysicsMaterial material_;

    // Kept by the physics world; never copied.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when static or a trigger
    Rigidbody* attached_ = nullptr;
    // By handle: a parent destroyed and replaced within a frame is still a new parent.
    Ref<GameObject> lastParent_;
    bool ParentChanged() const;
    void RememberParent();
    Vector3 bakedScale_{1.f};
    Vector3 bodyLocalPosition_{0.f};  // pose in the body's frame when the body was built
    Quaternion bodyLocalRotation_{1, 0, 0, 0};
    std::uint64_t syncedVersion_ = 0;
    std::uint32_t serial_ = 0;   // unique per registration, keys contact pairs
    int childIndex_ = -1;        // place in the body's compound shape
    int layer_ = 0;              // as last seen by the world
    // Whether any behaviour would hear this collider's messages, and what that answer was worked out from.
    struct Listeners {
        const void* ownLast = nullptr;
        const void* bodyLast = nullptr;
        std::size_t ownCount = ~std::size_t{0};
        std::size_t bodyCount = 0;
        bool any = false;
    };
    mutable Listeners listeners_;
    bool registered_ = false;
    bool queued_ = false;        // waiting in the world's list of colliders to rebuild
};

}  // namespace engine
