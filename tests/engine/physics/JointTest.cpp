/*
 * Checks the hinge, fixed, spring and character joints by building small rigs, stepping the world
 * and comparing positions and angles with worked-out values. A joint is set up first and then
 * stepped at least once before the body is pushed or moved, so the rig is linked in its starting
 * pose. Pushes then go through the rigidbody, while kinematic holders are moved through their
 * transforms. Tests that need exact angles or rest positions turn gravity off. Tolerances leave
 * room for solver error, and lower bounds show that the body really moved.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class JointTest : public PhysicsTest {
protected:
    // A 1 m box whose top edge is the pivot at the origin.
    engine::HingeJoint* Door(const Vector3& axis) {
        // The box centre sits 0.5 m below the origin and the anchor 0.5 m above that centre, so
        // the pivot lands on the origin and a door's angle can be read from its position.
        GameObject* go = Box("Door", {0, -0.5f, 0});
        Body(go);
        auto* hinge = go->AddComponent<engine::HingeJoint>();
        hinge->SetAnchor({0, 0.5f, 0});
        hinge->SetAxis(axis);
        return hinge;
    }
};

TEST_F(JointTest, FixedJointHoldsABodyInPlace) {
    GameObject* held = Box("Held", {0, 3, 0});
    Body(held);
    held->AddComponent<engine::FixedJoint>();
    GameObject* loose = Box("Loose", {3, 3, 0});
    Body(loose);
    StepSeconds(1);
    EXPECT_NEAR(held->transform()->position().y, 3.f, 0.01f);
    // The loose box is the control: in one second of free fall it drops about 4.9 m, from 3 to
    // roughly -1.9, so gravity is known to act on the held one too.
    EXPECT_LT(loose->transform()->position().y, -1.f);
}

TEST_F(JointTest, HingeTurnsOnlyAboutItsAxisAndMeasuresTheAngle) {
    auto* hinge = Door({0, 0, 1});
    auto* rb = hinge->GetComponent<engine::Rigidbody>();
    Step();
    ASSERT_TRUE(hinge->isBuilt());
    // Turned by +30 degrees about the axis round the pivot.
    const engine::Quaternion q = glm::angleAxis(glm::radians(30.f), Vector3(0, 0, 1));
    rb->SetRotation(q);
    // The centre has to be turned with the body, to about (0.25, -0.43, 0). Setting the rotation
    // alone would pull the anchor off the pivot, and the solver would then move the door.
    rb->SetPosition(q * Vector3(0, -0.5f, 0));
    EXPECT_NEAR(hinge->angle(), 30.f, 0.5f);
    // This spin has no part about the hinge axis, so the joint has to cancel all of it. The door
    // stays in the z = 0 plane, 0.5 m from the pivot.
    rb->SetAngularVelocity({3, 3, 0});
    StepSeconds(1);
    EXPECT_NEAR(rb->transform()->position().z, 0.f, 0.02f);  // no turn about x or y
    EXPECT_NEAR(glm::length(rb->transform()->position()), 0.5f, 0.02f);
}

TEST_F(JointTest, HingeLimitsMotorAndSpring) {
    {
        auto* hinge = Door({0, 0, 1});
        hinge->SetUseLimits(true);
        hinge->SetLimits({-20, 20});
        Step();
        float widest = 0;
        // 8 rad/s is about 9 degrees a step, enough to reach the 20 degree limit within a few
        // steps. The widest angle may overshoot by under 3 degrees, and must pass 15 to show the
        // door was not simply stuck.
        hinge->GetComponent<engine::Rigidbody>()->SetAngularVelocity({0, 0, 8});
        for (int i = 0; i < 100; ++i) {
            Step();
            widest = std::max(widest, std::abs(hinge->angle()));
        }
        EXPECT_LT(widest, 23.f);
        EXPECT_GT(widest, 15.f);
        // Removed at once, because the next block builds its door in the same place.
        engine::Object::DestroyImmediate(hinge->gameObject());
    }
    // Without weight, the motor and spring alone decide the angles below.
    world().SetGravity({0, 0, 0});
    {
        auto* hinge = Door({0, 0, 1});
        hinge->SetUseMotor(true);
        // A speed of 90 degrees a second held for 0.5 s gives the expected 45 degrees.
        hinge->SetMotor({90, 100});
        StepSeconds(0.5);
        EXPECT_NEAR(hinge->angle(), 45.f, 5.f);
        engine::Object::DestroyImmediate(hinge->gameObject());
    }
    {
        auto* hinge = Door({0, 0, 1});
        hinge->SetUseSpring(true);
        // The last value is the angle the spring settles at; five seconds let the swing die out.
        hinge->SetSpring({20, 2, -40});
        StepSeconds(5);
        EXPECT_NEAR(hinge->angle(), -40.f, 2.f);
    }
}

TEST_F(JointTest, SpringJointPullsTheAnchorsBackTogether) {
    world().SetGravity({0, 0, 0});
    GameObject* ball = Ball("Ball", {0, 0, 0});
    auto* rb = Body(ball);
    auto* spring = ball->AddComponent<engine::SpringJoint>();
    spring->SetSpring(20);
    spring->SetDamper(3);
    // Stepped while the ball is still at the origin, which is the place it is later pulled back
    // to.
    Step();
    rb->SetPosition({2, 0, 0});
    Step();
    EXPECT_LT(rb->velocity().x, 0.f);
    StepSeconds(6);
    EXPECT_NEAR(ball->transform()->position().x, 0.f, 0.05f);

    // Inside [min, max] it lets go.
    spring->SetMinDistance(0);
    spring->SetMaxDistance(3);
    Step();
    rb->SetPosition({2, 0, 0});
    // Clears leftover motion; with gravity off as well, any drift from x = 2 would have to come
    // from the spring.
    rb->SetVelocity({0, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(ball->transform()->position().x, 2.f, 1e-3f);
}

TEST_F(JointTest, CharacterJointFollowsTheBodyItIsRelinkedTo) {
    GameObject* oldHolder = Box("OldHolder", {0, 2, 0});
    auto* oldBody = Body(oldHolder, true);
    GameObject* newHolder = Box("NewHolder", {4, 2, 0});
    auto* newBody = Body(newHolder, true);
    GameObject* limb = Box("Limb", {0, 1, 0});
    Body(limb)->SetAngularDrag(2);
    auto* joint = limb->AddComponent<engine::CharacterJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetAxis({0, -1, 0});
    joint->SetConnectedBody(oldBody);
    StepSeconds(0.5);
    EXPECT_NEAR(limb->transform()->position().y, 1.f, 0.05f);

    joint->SetConnectedBody(newBody);
    EXPECT_EQ(joint->connectedBody(), newBody);
    Step();
    ASSERT_TRUE(joint->isBuilt());
    // Linked where both stood: the limb does not jump, then it follows the new holder only.
    EXPECT_NEAR(limb->transform()->position().x, 0.f, 0.05f);
    // If the old link were still active, this 5 m jump would drag the limb sideways and fail the x
    // check below.
    oldHolder->transform()->SetPosition({-5, 2, 0});
    // Fifty moves of 0.02 m raise the holder by 1 m in one second, so the limb should go from y =
    // 1 to y = 2.
    for (int i = 0; i < 50; ++i) {
        newHolder->transform()->SetPosition(newHolder->transform()->position() + Vector3(0, 0.02f, 0));
        Step();
    }
    StepSeconds(1);
    EXPECT_NEAR(limb->transform()->position().y, 2.f, 0.1f);
    EXPECT_NEAR(limb->transform()->position().x, 0.f, 0.1f);
}

TEST_F(JointTest, CharacterJointKeepsTheSwingInsideItsCone) {
    world().SetGravity({0, 0, 0});
    GameObject* holder = Box("Holder", {0, 2, 0});
    auto* holderBody = Body(holder, true);
    GameObject* limb = Box("Limb", {0, 1, 0}, {0.2f, 1, 0.2f});
    auto* rb = Body(limb);
    auto* joint = limb->AddComponent<engine::CharacterJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetAxis({0, -1, 0});
    joint->SetSwingAxis({1, 0, 0});
    joint->SetSwingLimits(25, 25);
    joint->SetConnectedBody(holderBody);
    Step();
    // Pushing at the lower end, 0.5 m below the centre, makes the limb swing about its top anchor.
    rb->AddForceAtPosition({3, 0, 0}, limb->transform()->position() + Vector3(0, -0.5f, 0), engine::ForceMode::Impulse);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        const Vector3 down = limb->transform()->rotation() * Vector3(0, -1, 0);
        // The limb's own down axis against world down gives the swing angle, whatever its
        // direction. The clamp matters because rounding can push the cosine just past 1, where
        // acos returns NaN.
        widest = std::max(widest, glm::degrees(std::acos(std::clamp(-down.y, -1.f, 1.f))));
    }
    EXPECT_GT(widest, 15.f);
    EXPECT_LT(widest, 32.f);
}

TEST_F(JointTest, AnInstantiatedRigMovesOnItsOwn) {
    GameObject* root = Box("Root", {0, 5, 0});
    Body(root, true);
    GameObject* arm = Box("Arm", {0, 4, 0});
    arm->transform()->SetParent(root->transform());
    auto* armBody = Body(arm);
    auto* joint = arm->AddComponent<engine::CharacterJoint>();
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetConnectedBody(root->GetComponent<engine::Rigidbody>());
    Step();

    GameObject* copy = engine::Object::Instantiate(*root, {10, 5, 0}, engine::Quaternion(1, 0, 0, 0));
    auto* copyArm = copy->transform()->Find("Arm")->gameObject();
    auto* copyJoint = copyArm->GetComponent<engine::CharacterJoint>();
    // A link to a body inside the copied hierarchy must point at the copy's own body, otherwise
    // both arms would hang from the original root.
    EXPECT_EQ(copyJoint->connectedBody(), copy->GetComponent<engine::Rigidbody>());
    EXPECT_NE(copyArm->GetComponent<engine::Rigidbody>(), armBody);
    StepSeconds(1);
    EXPECT_NEAR(copyArm->transform()->position().x, 10.f, 0.05f);
    EXPECT_NEAR(copyArm->transform()->position().y, 4.f, 0.1f);
    EXPECT_NEAR(arm->transform()->position().x, 0.f, 0.05f);

    // The copy's arm falls once its holder lets go; the original stays.
    engine::Object::Destroy(copyJoint);
    StepSeconds(1);
    EXPECT_LT(copyArm->transform()->position().y, 0.f);
    EXPECT_NEAR(arm->transform()->position().y, 4.f, 0.1f);
}

}  // namespace
}  // namespace fifteen::testing
