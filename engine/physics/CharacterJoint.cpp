#include "engine/physics/CharacterJoint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    SettingsChanged();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    lowTwist_ = std::min(low, high);
    highTwist_ = std::max(low, high);
    SettingsChanged();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    swing1_ = std::abs(swing1);
    swing2_ = std::abs(swing2);
    SettingsChanged();
}

// The frame's Z is the swing axis, its Y the axis normal to it and the twist axis.
Vector3 CharacterJoint::secondaryAxis() const { return glm::cross(swingAxis_, axis()); }

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) {
    // Bullet's twist range is symmetric: turn this side's frame to the middle of [low, high].
    const float middle = glm::radians((lowTwist_ + highTwist_) * 0.5f);
    btTransform turnedA = frameA;
    turnedA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), middle)));
    auto c = std::make_unique<btConeTwistConstraint>(a, b ? *b : btTypedConstraint::getFixedBody(), turnedA, frameB);
    c->setLimit(glm::radians(std::max(swing1_, 1.f)), glm::radians(std::max(swing2_, 1.f)),
                glm::radians(std::max((highTwist_ - lowTwist_) * 0.5f, 1.f)));
    return c;
}

}  // namespace engine
