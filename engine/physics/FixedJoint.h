#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Holds two bodies in their relative pose.
class FixedJoint : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint& other) = default;

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
};

}  // namespace engine
