#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class Rigidbody;
class PhysicsWorld;

// Links the Rigidbody on its own object to connectedBody (or to the world when that is null).
// The anchor and axes are in the object's local space; the connected side's frame is taken from the
// poses when the joint is first made, and again whenever connectedBody changes.
class Joint : public Component {
public:
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    Rigidbody* connectedBody() const;
    // Relinking rebuilds the constraint.
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    // Whether the two linked bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    // The anchor on the connected body in its local space, once the joint is made.
    Vector3 connectedAnchor() const { return connectedFrameOrigin_; }
    bool isBuilt() const { return constraint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Frames have X along the axis. frameB is in the connected body's frame (or the world's).
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) = 0;
    // Secondary axis (frame Y) in the object's local space.
    virtual Vector3 secondaryAxis() const { return {0, 1, 0}; }
    // Subclasses call this when a setting the constraint was made from changes.
    void SettingsChanged();
    // Called each step before the simulation, for joints that drive forces themselves.
    virtual void BeforeStep(float /*dt*/) {}
    // The constraint has been let go.
    virtual void Released() {}
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.f};
    Vector3 axis_{1, 0, 0};
    bool enableCollision_ = false;

    // Kept by the physics world; never copied.
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* builtA_ = nullptr;
    Rigidbody* builtB_ = nullptr;
    bool connectedFrameSet_ = false;
    Vector3 connectedFrameOrigin_{0.f};
    Quaternion connectedFrameRotation_{1, 0, 0, 0};
    ObjectId connectedFrameFor_{};
    bool registered_ = false;
    bool queued_ = false;
};

}  // namespace engine
