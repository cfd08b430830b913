/*
 * Builds a constraint that turns freely about the frame's X axis alone, then adds optional limits,
 * motor and spring to that axis. Setters store their value and call Apply, which updates a live
 * constraint in place; before one exists the values wait for CreateConstraint.
 */
#include "engine/physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

void Configure(btGeneric6DofSpring2Constraint& c, const HingeJoint& h) {
    // Indices 0 to 2 are the translations, so 3 is rotation about X. With limits off, a lower
    // bound of 1 above an upper bound of -1 leaves it free.
    if (h.useLimits())
        c.setLimit(3, glm::radians(h.limits().min), glm::radians(h.limits().max));
    else
        c.setLimit(3, 1, -1);
    c.enableMotor(3, h.useMotor());
    c.setTargetVelocity(3, glm::radians(h.motor().targetVelocity));
    c.setMaxMotorForce(3, h.motor().force);
    c.enableSpring(3, h.useSpring());
    c.setStiffness(3, h.spring().spring);
    c.setDamping(3, h.spring().damper);
    c.setEquilibriumPoint(3, glm::radians(h.spring().targetPosition));
    // Sleeping bodies would not respond to the new settings until something else woke them.
    c.getRigidBodyA().activate(true);
    c.getRigidBodyB().activate(true);
}

}  // namespace

void HingeJoint::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}
void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    Apply();
}
void HingeJoint::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}
void HingeJoint::SetMotor(const JointMotor& motor) {
    motor_ = motor;
    Apply();
}
void HingeJoint::SetUseSpring(bool on) {
    useSpring_ = on;
    Apply();
}
void HingeJoint::SetSpring(const JointSpring& spring) {
    spring_ = spring;
    Apply();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA, const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b ? *b : btTypedConstraint::getFixedBody(), frameA,
                                                              frameB);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    c->setAngularLowerLimit(btVector3(1, 0, 0));  // X free (lower above upper), Y and Z locked
    c->setAngularUpperLimit(btVector3(-1, 0, 0));
    // Replaces the free X range set above when limits are in use.
    Configure(*c, *this);
    return c;
}

void HingeJoint::Apply() {
    // The cast relies on CreateConstraint making this very type.
    if (auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint())) Configure(*c, *this);
}

float HingeJoint::angle() const {
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
    if (!c) return 0;
    // getAngle returns a stored value, so it is worked out again from the bodies' present poses.
    c->calculateTransforms();
    return glm::degrees(c->getAngle(0));
}

}  // namespace engine
