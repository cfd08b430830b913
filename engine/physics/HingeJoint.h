#pragma once

#include "engine/physics/Joint.h"

namespace engine {

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // largest torque the motor may use
};

struct JointSpring {
    float spring = 0;          // torque per radian away from targetPosition
    float damper = 0;
    float targetPosition = 0;  // degrees
};

// Turns about the axis only. Positive angles turn the way angleAxis(angle, axis) does.
class HingeJoint : public Joint {
public:
    HingeJoint() = default;
    HingeJoint(const HingeJoint& other) = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool on);
    const JointSpring& spring() const { return spring_; }
    void SetSpring(const JointSpring& spring);

    // Current angle about the axis in degrees, 0 at the pose the joint was made in.
    float angle() const;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                        const btTransform& frameB) override;

private:
    void Apply();

    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useSpring_ = false;
    JointSpring spring_;
};

}  // namespace engine
