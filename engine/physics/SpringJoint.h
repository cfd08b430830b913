#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Pulls the two anchors together like a piece of elastic: no force while their distance lies within
// [minDistance, maxDistance], a spring force with damping outside it.
class SpringJoint : public Joint {
public:
    SpringJoint() = default;
    SpringJoint(const SpringJoint& other) = default;

    float spring() const { return spring_; }
    void SetSpring(float spring) { spring_ = spring; }
    float damper() const { return damper_; }
    void SetDamper(float damper) { damper_ = damper; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = d; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
    void BeforeStep(float dt) override;
    void Released() override;

private:
    float spring_ = 10.f;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
    btRigidBody* a_ = nullptr;
    btRigidBody* b_ = nullptr;
    Vector3 anchorA_{0.f};  // in body A's frame
    Vector3 anchorB_{0.f};  // in body B's frame, or the world's
};

}  // namespace engine
