/*
 * Applies a damped spring force between two bodies, or between one body and a fixed world point.
 * CreateConstraint only stores the bodies and anchors, BeforeStep turns their current positions
 * and velocities into forces, and Released clears the pointers, after which BeforeStep does
 * nothing.
 */
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                 const btTransform& frameA, const btTransform& frameB) {
    // No Bullet constraint: the force is worked out before each step.
    a_ = &a;
    b_ = b;
    anchorA_ = ToVec(frameA.getOrigin());
    anchorB_ = ToVec(frameB.getOrigin());
    return nullptr;
}

void SpringJoint::Released() { a_ = b_ = nullptr; }

void SpringJoint::BeforeStep(float /*dt*/) {
    if (!a_) return;
    const btVector3 pa = a_->getWorldTransform() * ToBt(anchorA_);
    const btVector3 pb = b_ ? b_->getWorldTransform() * ToBt(anchorB_) : ToBt(anchorB_);
    const btVector3 d = pb - pa;
    const btScalar dist = d.length();
    // Coinciding anchors give no direction to push or pull along, and the division below would
    // fail.
    if (dist < btScalar(1e-6)) return;
    // Signed: with limits 1 and 3, a distance of 5 gives +2 (pull together) and 0.4 gives -0.6
    // (push apart).
    btScalar stretch = 0;
    if (dist > maxDistance_)
        stretch = dist - maxDistance_;
    else if (dist < minDistance_)
        stretch = dist - minDistance_;
    if (stretch == 0) return;
    const btVector3 dir = d / dist;
    const btVector3 ra = pa - a_->getCenterOfMassPosition();
    // Velocity of B's anchor relative to A's; a positive part along dir means they separate, and
    // damping then adds to the pull.
    btVector3 relVel = -a_->getVelocityInLocalPoint(ra);
    btVector3 rb(0, 0, 0);
    if (b_) {
        rb = pb - b_->getCenterOfMassPosition();
        relVel += b_->getVelocityInLocalPoint(rb);
    }
    const btVector3 force = dir * (spring_ * stretch + damper_ * relVel.dot(dir));
    a_->applyForce(force, ra);
    // Applying a force does not wake a sleeping body in Bullet.
    a_->activate(true);
    if (b_) {
        b_->applyForce(-force, rb);
        b_->activate(true);
    }
}

}  // namespace engine
