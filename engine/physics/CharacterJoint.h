#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint with a cone of swing and a range of twist, as between the bones of a ragdoll.
// axis is the twist axis; swing1 turns about swingAxis, swing2 about the axis normal to both.
class CharacterJoint : public Joint {
public:
    CharacterJoint() = default;
    CharacterJoint(const CharacterJoint& other) = default;

    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    // Degrees.
    float lowTwistLimit() const { return lowTwist_; }
    float highTwistLimit() const { return highTwist_; }
    void SetTwistLimits(float low, float high);
    float swing1Limit() const { return swing1_; }
    float swing2Limit() const { return swing2_; }
    void SetSwingLimits(float swing1, float swing2);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    Vector3 secondaryAxis() const override;

private:
    Vector3 swingAxis_{0, 1, 0};
    float lowTwist_ = -20.f;
    float highTwist_ = 70.f;
    float swing1_ = 40.f;
    float swing2_ = 40.f;
};

}  // namespace engine
