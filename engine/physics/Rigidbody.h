#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;

// Puts its object (and the solid colliders on it and below it, down to the next body) under physics.
// Dynamic bodies are moved by the simulation and write their pose back to the transform after each step;
// kinematic bodies follow their transform (or MovePosition) and push dynamic ones.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear drag: each step the velocity is divided by (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    // Switching clears both velocities.
    void SetKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    BodyKind kind() const { return isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic; }
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    // The body's pose; setting it moves the body and its transform at once.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves a kinematic body to the pose during the next step, pushing what is in the way;
    // a dynamic body is placed there before the next step.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // No effect on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from position, fading linearly to nothing at radius (no fading when radius is 0);
    // upwardsModifier moves the apparent centre down to lift the body.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Centre of mass in the object's local frame, from the colliders' volumes.
    Vector3 centerOfMass() const { return centerOfMass_; }
    Vector3 worldCenterOfMass() const;
    // Solid colliders that make up this body's shape, as of the world's last update.
    const std::vector<Collider*>& solidColliders() const { return solids_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    friend class Collider;
    friend class Joint;
    friend class ContactTracker;

    void ApplyDamping(float dt);
    void ApplyFactors();
    void ApplyCollisionDetection();
    void Wake();

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;

    // Values given before the body exists in the world.
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    Vector3 pendingForce_{0.f};
    Vector3 pendingTorque_{0.f};

    // Kept by the physics world; never copied.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> compound_;
    std::vector<Collider*> solids_;
    Vector3 centerOfMass_{0.f};
    Vector3 writtenLocalPosition_{0.f};
    Quaternion writtenLocalRotation_{1, 0, 0, 0};
    Vector3 preStepVelocity_{0.f};
    Vector3 previousPosition_{0.f};
    Quaternion previousRotation_{1, 0, 0, 0};
    Vector3 currentPosition_{0.f};
    Quaternion currentRotation_{1, 0, 0, 0};
    // By handle: a parent destroyed and replaced within a frame is still a new parent.
    Ref<GameObject> lastParent_;
    bool ParentChanged() const;
    void RememberParent();
    Vector3 movePosition_{0.f};
    Quaternion moveRotation_{1, 0, 0, 0};
    std::uint64_t syncedVersion_ = 0;
    // The world pose last written to the transform, so that a body that did not move is not written again.
    bool wroteWorld_ = false;
    Vector3 wroteWorldPosition_{0.f};
    Quaternion wroteWorldRotation_{1, 0, 0, 0};
    int layer_ = 0;  // as last seen by the world
    bool registered_ = false;
    bool queued_ = false;
    bool inWorld_ = false;
    bool modeApplied_ = false;  // kinematic flag as set on the native body
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    bool writeBack_ = false;
    bool hasPrevious_ = false;
    bool hasChildSolids_ = false;
};

}  // namespace engine
