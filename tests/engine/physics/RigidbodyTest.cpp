/*
 * Runs small physics scenes and checks where bodies end up and how fast they move. A typical test
 * builds objects with Ball, Box and Body, advances time with Step or StepSeconds, then reads the
 * transform and the rigidbody. With a 0.02 s step the expected numbers can be worked out by hand,
 * and the tolerances cover what the solver adds. Tests that want a force or a contact on its own
 * turn gravity off first. Changes to colliders and bodies are read after a step, because that is
 * when the world picks them up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::ForceMode;
using engine::Vector3;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, DroppedSphereComesToRestOnBoxFloor) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* ball = Ball("Ball", {0.3f, 5, -0.2f});
    auto* rb = Body(ball);
    StepSeconds(6);
    // The floor is 1 thick and centred at -0.5, so its top is at y = 0 and a ball of radius 0.5
    // rests with its centre at 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().x, 0.3f, 0.01f);
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, BallLandsOnATriangleMeshFloor) {
    auto* floor = engine::GameObject::Create("Floor");
    // Both triangles are wound so that their normals point up. They share the diagonal from (-10,
    // -10) to (10, 10), and the ball at x = z = 1 comes down right on it, where a seam would show.
    floor->AddComponent<engine::MeshCollider>()->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}},
                                                        {0, 1, 2, 0, 2, 3});
    auto* ball = Ball("Ball", {1, 3, 1});
    Body(ball);
    StepSeconds(3);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, AddingAndRemovingABodyMovesItsCollidersBetweenStaticAndMoving) {
    auto* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    auto* part = Box("Part", {0, 3, 1});
    part->transform()->SetParent(crate->transform());
    // With no rigidbody on the part or on its parent, the collider counts as static.
    Step(5);
    EXPECT_EQ(part->GetComponent<engine::Collider>()->bodyKind(), engine::BodyKind::Static);
    // The body goes on the parent, so the child's collider has to find it by looking up the
    // hierarchy, and it does so during the next step.
    auto* rb = Body(crate);
    Step();
    EXPECT_EQ(part->GetComponent<engine::Collider>()->attachedRigidbody(), rb);
    StepSeconds(0.5);
    // Read before the body is destroyed and compared afterwards, so even the step that removes the
    // body must not move the part any further.
    const float fallen = part->transform()->position().y;
    EXPECT_LT(fallen, 2.f);
    engine::Object::Destroy(rb);
    Step();
    EXPECT_EQ(part->GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(part->transform()->position().y, fallen);
    // Static again: a ray finds it where it was left.
    auto hit = engine::Physics::Raycast({0, fallen, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider()->name(), "Part");
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByWhatTheyPromise) {
    world().SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 vector;
        Vector3 expected;  // velocity after one fixed step of 0.02 s
    };
    // The masses all differ from 1, so a mode that wrongly used or ignored the mass would miss: a
    // force of 10 on mass 2 gives 10 * 0.02 / 2 = 0.1, while a velocity change of 3 on mass 7
    // stays 3.
    const Case cases[] = {
        {ForceMode::Force, 2.f, {10, 0, 0}, {0.1f, 0, 0}},            // F * dt / m
        {ForceMode::Force, 0.5f, {0, 0, -3}, {0, 0, -0.12f}},
        {ForceMode::Acceleration, 5.f, {0, 10, 0}, {0, 0.2f, 0}},      // a * dt
        {ForceMode::Impulse, 4.f, {2, 0, 0}, {0.5f, 0, 0}},            // J / m
        {ForceMode::VelocityChange, 7.f, {0, 0, 3}, {0, 0, 3}},        // as given
    };
    for (const Case& c : cases) {
        auto* rb = Body(Ball("Ball", {0, 0, 0}));
        rb->SetMass(c.mass);
        rb->SetAngularDrag(0);
        Step();  // the body exists in the world
        rb->AddForce(c.vector, c.mode);
        Step();
        const Vector3 v = rb->velocity();
        // One percent of the expected value is allowed, plus a tiny constant so that the axes
        // expected to be zero do not demand exact equality.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(v[axis], c.expected[axis], std::abs(c.expected[axis]) * 0.01f + 1e-6f)
                << "mode " << static_cast<int>(c.mode) << " axis " << axis;
        // Every case puts its ball at the origin, so this one must be gone at once or the next
        // would start inside it.
        engine::Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, ForceGivenBeforeTheFirstStepIsKept) {
    world().SetGravity({0, 0, 0});
    auto* rb = Body(Ball("Ball", {0, 0, 0}));
    rb->SetMass(2);
    // No step has run since the body was added, so the force has to wait for the first one. The
    // default mode is a plain force: 10 * 0.02 / 2 = 0.1.
    rb->AddForce({10, 0, 0});
    Step();
    EXPECT_NEAR(rb->velocity().x, 0.1f, 0.001f);
}

TEST_F(RigidbodyTest, ForcesDoNothingToAKinematicBody) {
    // Gravity stays on here, so holding still for a second also shows that a kinematic body does
    // not fall.
    auto* rb = Body(Ball("Ball", {0, 3, 0}), true);
    Step();
    rb->AddForce({0, 500, 0}, ForceMode::Impulse);
    rb->AddForce({100, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 3, 0));
    EXPECT_EQ(rb->velocity(), Vector3(0.f));
}

TEST_F(RigidbodyTest, ImpulsePushedBallTravelsWhatMassAndDragPredict) {
    // Each step divides the velocity by (1 + drag * dt), so the whole glide is v0 / drag.
    world().SetGravity({0, 0, 0});
    struct Case {
        float mass, drag, impulse;
    };
    for (const Case& c : {Case{2.f, 0.5f, 4.f}, Case{0.5f, 2.f, 3.f}}) {
        auto* rb = Body(Ball("Ball", {0, 0, 0}));
        rb->SetMass(c.mass);
        rb->SetDrag(c.drag);
        Step();
        rb->AddForce({c.impulse, 0, 0}, ForceMode::Impulse);
        // Long enough for the glide to finish: at drag 0.5 a thousand steps leave about 0.00005 of
        // the starting speed.
        StepSeconds(20);
        // The first case gives 4 / 2 / 0.5 = 4 m and the second 3 / 0.5 / 2 = 3 m.
        const float predicted = c.impulse / c.mass / c.drag;
        EXPECT_NEAR(rb->transform()->position().x, predicted, predicted * 0.03f) << "mass " << c.mass;
        engine::Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    auto* ball = Ball("Ball", {0, 2, 0});
    auto* rb = Body(ball);
    rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    Step();
    // The upward 5 has to be dropped because Y is frozen, while the sideways 1 must survive.
    rb->SetVelocity({1, 5, 0});
    // Pushing along Z one metre out on X makes a torque about Y, which would spin the ball if its
    // rotation were free.
    rb->AddForceAtPosition({0, 0, 50}, ball->transform()->position() + Vector3(1, 0, 0));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 2.f);
    EXPECT_GT(ball->transform()->position().x, 0.9f);
    EXPECT_EQ(rb->angularVelocity(), Vector3(0.f));
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheBodyAndBackLetsItFall) {
    auto* ball = Ball("Ball", {0, 10, 0});
    auto* rb = Body(ball);
    StepSeconds(0.5);
    EXPECT_LT(rb->velocity().y, -3.f);
    rb->SetKinematic(true);
    // Checked without a step in between: the switch itself clears the velocity.
    EXPECT_EQ(rb->velocity(), Vector3(0.f));
    const float heldAt = ball->transform()->position().y;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, heldAt);
    rb->SetKinematic(false);
    // Given right after the switch back, before any step, so the body must accept velocity changes
    // at once. The fall restarts from rest.
    rb->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    StepSeconds(0.5);
    EXPECT_LT(ball->transform()->position().y, heldAt - 0.5f);
    EXPECT_NEAR(rb->velocity().z, 2.f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicChildFollowsItsParentAndDynamicChildIgnoresIt) {
    world().SetGravity({0, 0, 0});
    auto* parent = engine::GameObject::Create("Parent");
    auto* kinematic = Ball("Kinematic", {0, 0, 0});
    kinematic->transform()->SetParent(parent->transform());
    Body(kinematic, true);
    auto* dynamic = Ball("Dynamic", {5, 0, 0});
    dynamic->transform()->SetParent(parent->transform());
    Body(dynamic);
    Step();
    // Moved only after a step, when both bodies are already in the world. The kinematic child
    // takes the parent's 3 m along Z, while the dynamic one keeps its world position although its
    // parent has moved.
    parent->transform()->SetPosition({0, 0, 3});
    Step(2);
    EXPECT_EQ(kinematic->transform()->position(), Vector3(0, 0, 3));
    EXPECT_NEAR(dynamic->transform()->position().z, 0.f, 1e-5f);
    EXPECT_NEAR(dynamic->transform()->position().x, 5.f, 1e-5f);
}

TEST_F(RigidbodyTest, WritingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
    world().SetGravity({0, 0, 0});
    auto* ball = Ball("Ball", {0, 0, 0});
    auto* rb = Body(ball);
    rb->SetVelocity({1, 0, 0});
    Step();
    ball->transform()->SetPosition({10, 0, 0});
    Step();
    // The new place plus one step of the old velocity: 10 + 1 * 0.02. Were the jump read as
    // motion, the velocity would come out near 500 m/s.
    EXPECT_NEAR(ball->transform()->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
    world().SetGravity({0, 0, 0});
    auto* pusher = Box("Pusher", {-2, 0, 0});
    auto* prb = Body(pusher, true);
    auto* ball = Ball("Ball", {0, 0, 0});
    Body(ball);
    for (int i = 0; i < 100; ++i) {
        // The target is built from the current transform, so the advance depends on the previous
        // move having been carried out by Step. A hundred moves of 0.05 from -2 end at 3.
        prb->MovePosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 3.f, 1e-4f);
    // The ball began at 0, so it can only be past 3.4 if the pusher drove it ahead of itself.
    EXPECT_GT(ball->transform()->position().x, 3.4f);
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneCompoundBody) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* root = engine::GameObject::Create("Dumbbell");
    root->transform()->SetPosition({0, 3, 0});
    // The ball is placed in world space and parented afterwards; parenting keeps that world
    // position, so the two balls sit 2 m apart around the root.
    auto* left = Ball("Left", {-1, 3, 0});
    left->transform()->SetParent(root->transform());
    auto* right = Ball("Right", {1, 3, 0});
    right->transform()->SetParent(root->transform());
    auto* rb = Body(root);
    StepSeconds(3);
    ASSERT_EQ(rb->solidColliders().size(), 2u);
    EXPECT_NEAR(left->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(right->transform()->position().y, 0.5f, 0.03f);
    // The distance holds to a millimetre because both balls belong to one rigid body. Two separate
    // bodies could drift apart on landing.
    EXPECT_NEAR(glm::distance(left->transform()->position(), right->transform()->position()), 2.f, 1e-3f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsAnOffsetCollider) {
    auto* go = engine::GameObject::Create("Body");
    go->AddComponent<engine::SphereCollider>()->SetCenter({0, 2, 0});
    // Nothing holds this body up, and one step of ordinary gravity would shift it by about 0.004
    // m, far beyond the tolerance below, so it must be created without gravity.
    auto* rb = Body(go, false, false);
    Step();
    EXPECT_NEAR(rb->centerOfMass().y, 2.f, 1e-5f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 2.f, 1e-5f);
    // The centre of mass lies 2 m above the object's origin, but the transform must still report
    // the origin.
    EXPECT_NEAR(go->transform()->position().y, 0.f, 1e-5f);
}

TEST_F(RigidbodyTest, InterpolationSmoothsRenderedPosesBetweenSteps) {
    world().SetGravity({0, 0, 0});
    // Frames are shorter than the 0.02 s step, so six frames share five steps. Without smoothing,
    // a body at 3 m/s moves 0.06 in five of them and not at all in the sixth; smoothed, it moves
    // 0.05 in every one.
    frameDt = 1.0 / 60.0;
    auto* smooth = Ball("Smooth", {0, 0, 0});
    auto* srb = Body(smooth);
    srb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    srb->SetVelocity({3, 0, 0});
    auto* plain = Ball("Plain", {0, 0, 5});
    Body(plain)->SetVelocity({3, 0, 0});
    // Lets the interpolated body gather past poses to blend between before its movement is
    // measured.
    Step(10);
    float previousSmooth = smooth->transform()->position().x;
    float previousPlain = plain->transform()->position().x;
    float maxSmoothStep = 0, minSmoothStep = 1, minPlainStep = 1;
    for (int i = 0; i < 30; ++i) {
        Step();
        const float s = smooth->transform()->position().x, p = plain->transform()->position().x;
        maxSmoothStep = std::max(maxSmoothStep, s - previousSmooth);
        minSmoothStep = std::min(minSmoothStep, s - previousSmooth);
        minPlainStep = std::min(minPlainStep, p - previousPlain);
        previousSmooth = s;
        previousPlain = p;
    }
    EXPECT_NEAR(minSmoothStep, 3.f / 60.f, 0.005f);
    EXPECT_NEAR(maxSmoothStep, 3.f / 60.f, 0.005f);
    EXPECT_LT(minPlainStep, 0.001f);  // some frames run no step at all
    // The rigidbody reports the simulated position, not the smoothed one, so it matches the plain
    // ball that moves at the same speed.
    EXPECT_NEAR(srb->position().x, plain->transform()->position().x, 1e-4f);
}

TEST_F(RigidbodyTest, SameSceneRunsTheSameTwice) {
    auto run = [this]() {
        std::vector<Vector3> out;
        // The same seed gives both runs the same start positions. The braces below evaluate from
        // left to right, so x is drawn before z every time.
        engine::Random::InitState(7);
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        std::vector<engine::GameObject*> pile;
        for (int i = 0; i < 12; ++i) {
            auto* go = (i % 2) ? Ball("B", {engine::Random::Range(-1.f, 1.f), 1.f + i, engine::Random::Range(-1.f, 1.f)})
                               : Box("C", {engine::Random::Range(-1.f, 1.f), 1.f + i, engine::Random::Range(-1.f, 1.f)});
            Body(go);
            pile.push_back(go);
        }
        StepSeconds(3);
        // Positions are copied out as values because the objects do not outlive the TearDown
        // between the runs.
        for (auto* go : pile) out.push_back(go->transform()->position());
        return out;
    };
    const auto first = run();
    // Rebuilds the world so that the second run inherits nothing from the first. SetUp has to
    // follow, since the test framework calls TearDown once more at the end.
    TearDown();
    SetUp();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Exact equality on purpose: in a pile, the smallest difference in order or rounding soon
    // grows.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace fifteen::testing
