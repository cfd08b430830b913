#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace fifteen::testing {
namespace {

using engine::CollisionDetectionMode;
using engine::Vector3;

struct SweepCase {
    const char* name;
    CollisionDetectionMode mode;
    float speed;
    bool passesThrough;
};

class ContinuousCollisionTest : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// A small fast ball at a thin wall: it moves several of its sizes in a step, so only a swept body
// is sure to meet the wall.
TEST_P(ContinuousCollisionTest, AFastBallMeetsAThinWallOnlyWhenSwept) {
    const SweepCase& c = GetParam();
    Box("Wall", {0, 0, 2}, {4, 4, 0.1f});
    auto* ball = Ball("Ball", {0, 0, 0}, 0.08f);
    auto* rb = Body(ball, false, false);
    rb->SetCollisionDetectionMode(c.mode);
    EXPECT_EQ(rb->collisionDetectionMode(), c.mode);
    rb->SetVelocity({0, 0, c.speed});
    Step(20);
    EXPECT_EQ(ball->transform()->position().z > 2.f, c.passesThrough) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ContinuousCollisionTest,
    ::testing::Values(SweepCase{"DiscreteTunnels", CollisionDetectionMode::Discrete, 40.f, true},
                      SweepCase{"ContinuousStops", CollisionDetectionMode::Continuous, 40.f, false},
                      SweepCase{"ContinuousStopsFaster", CollisionDetectionMode::Continuous, 150.f, false},
                      SweepCase{"ContinuousSlowStops", CollisionDetectionMode::Continuous, 2.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TheSweepIsKeptWhenTheBodyIsRebuiltOrCopied) {
    Box("Wall", {0, 0, 2}, {4, 4, 0.1f});
    auto* ball = Ball("Ball", {0, 0, 0}, 0.08f);
    auto* rb = Body(ball, true, false);
    rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    Step();
    // Switching to dynamic rebuilds the body's mode; a copy keeps the setting.
    rb->SetKinematic(false);
    auto* copy = engine::Object::Instantiate(*ball, Vector3(1, 0, 0), engine::Quaternion(1, 0, 0, 0));
    auto* copied = copy->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(copied->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    rb->SetVelocity({0, 0, 40});
    copied->SetVelocity({0, 0, 40});
    Step(20);
    EXPECT_LT(ball->transform()->position().z, 2.f);
    EXPECT_LT(copy->transform()->position().z, 2.f);
}

}  // namespace
}  // namespace fifteen::testing
