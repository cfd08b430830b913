/*
 * Builds a six-axis Bullet constraint whose limits leave no freedom, so the two joint frames are
 * held together.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA, const btTransform& frameB) {
    // Without a second body, a is tied to Bullet's fixed body and so to the world.
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b ? *b : btTypedConstraint::getFixedBody(), frameA,
                                                              frameB);
    // Equal lower and upper limits lock an axis.
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    c->setAngularLowerLimit(btVector3(0, 0, 0));
    c->setAngularUpperLimit(btVector3(0, 0, 0));
    return c;
}

}  // namespace engine
