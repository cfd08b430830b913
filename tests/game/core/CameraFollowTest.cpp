/*
 * Checks the camera and follow components by where they end up after simulated time. Rig loads a
 * fresh scene holding a target and a camera object with the component under test; the test then
 * sets the fields, steps the frames and compares position and direction. Long waits let the
 * smoothing settle, so those tests pin down the resting place and not the path to it. The shake is
 * random and is therefore judged by its limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "game/core/follow/CameraControl.h"
#include "game/core/follow/CameraManager.h"
#include "game/core/follow/FollowObject.h"
#include "game/core/follow/FollowTransformY.h"
#include "game/core/follow/SmoothFollow.h"
#include "tests/game/core/CameraRigFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

using CameraFollowTest = fifteen::testing::CameraRigFixture;

// Folds the Euler angle into a signed one around 0, so that a heading of 355 degrees compares as
// -5.
float Yaw(const Transform* t) {
    return engine::Mathf::DeltaAngle(0.f, t->eulerAngles().y);
}

TEST_F(CameraFollowTest, TheCameraLeansTowardTheCentreLineByTheTargetsSide) {
    struct Case {
        float targetX, yaw;
    };
    // The lean depends on the side alone and not on the distance: 0.01 off the centre line already
    // gives the full -5 degrees.
    for (const Case c : {Case{0.f, 0.f}, Case{2.f, -5.f}, Case{-2.f, 5.f}, Case{0.01f, -5.f}}) {
        // Each case loads a new scene, so the camera and target_ of the case before must not be
        // used any more.
        auto* cam = Rig<CameraControl>({0, 5, -8}, {c.targetX, 0, 0});
        cam->_target = target_;
        cam->_offset = {0, 5, -8};
        cam->_isKeepPosX = true;
        cam->ActiveFollow(true);
        StepSeconds(4);
        // The rotation eases toward its goal and gets a tolerance; _wantedRotation is the goal
        // itself and must match exactly.
        EXPECT_NEAR(Yaw(cam->transform()), c.yaw, 0.05f) << c.targetX;
        EXPECT_FLOAT_EQ(cam->_wantedRotation.y, c.yaw) << c.targetX;
    }
}

TEST_F(CameraFollowTest, KeepingXHoldsTheStartXInTheFrameFollowAndZeroInThePhysicsFollow) {
    auto* cam = Rig<CameraControl>({3, 6, -10}, {7, 1, 20});
    cam->_target = target_;
    cam->_offset = {0, 5, -10};
    cam->_isKeepPosX = true;
    cam->ActiveFollow(true);
    StepSeconds(5);
    // x keeps the camera's start value of 3. The other two are target plus offset: 1 + 5 = 6 and
    // 20 - 10 = 10.
    EXPECT_NEAR(cam->transform()->position().x, 3.f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().y, 6.f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().z, 10.f, 1e-3f);

    cam->SetTarget(target_, true, false);
    cam->_isKeepPosY = true;  // the physics follow has no hold for y
    target_->SetPosition({7, 2, 30});
    StepSeconds(5);
    // x settles at 0, neither the start value 3 nor the target's 7. y still follows to 2 + 5 = 7
    // although its hold is switched on, and z goes to 30 - 10 = 20.
    EXPECT_NEAR(cam->transform()->position().x, 0.f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 7.f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().z, 20.f, 1e-3f);
}

TEST_F(CameraFollowTest, NothingMovesWithoutATargetOrWithTheFollowOff) {
    auto* cam = Rig<CameraControl>({1, 2, 3}, {9, 9, 9});
    // Rig leaves the component without a target unless asked to aim it, so both modes are on here
    // with nothing to follow.
    cam->ActiveFollow(true);
    cam->ActiveRotateAround(true);
    StepSeconds(1);
    EXPECT_EQ(cam->transform()->position(), Vector3(1, 2, 3));
    cam->_target = target_;
    cam->ActiveFollow(false);
    cam->ActiveRotateAround(false);
    StepSeconds(1);
    EXPECT_EQ(cam->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(CameraFollowTest, OrbitingTurnsAroundTheTargetAtItsSpeedAndKeepsTheDistance) {
    auto* cam = Rig<CameraControl>({0, 2, -10}, {0, 0, 0});
    cam->_target = target_;
    cam->_speedRotate = 30.f;
    cam->ActiveRotateAround(true);
    StepSeconds(1);
    const Vector3 at = cam->transform()->position();
    // The distance is measured in the ground plane; the height is checked apart from it and stays
    // at 2.
    EXPECT_NEAR(std::hypot(at.x, at.z), 10.f, 1e-3f);
    EXPECT_NEAR(at.y, 2.f, 1e-4f);
    // A turn of -30 degrees about up carries the camera from behind the target toward +X.
    const float turned = std::atan2(at.x, -at.z) * engine::Mathf::Rad2Deg;
    // The tolerance leaves room for one frame more or less, which is 0.5 degrees at 60 frames a
    // second.
    EXPECT_NEAR(turned, 30.f, 0.6f);
}

TEST_F(CameraFollowTest, TheWinViewCountsItsZFromTheCamerasZ) {
    auto* cam = Rig<CameraControl>({0, 8, 40}, {0, 0, 45});
    // x and y are taken as they are, while z is added to the camera's own: 40 - 6 = 34.
    cam->_posGameWin = {0, 3, -6};
    cam->_rotGameWin = {20, 180, 0};
    cam->MoveToPosGameWin(0.25f);
    // Runs past the quarter second of the move, so the end pose is compared and not a point on the
    // way.
    StepSeconds(0.35);
    EXPECT_LT(engine::Vec3::Distance(cam->transform()->position(), {0, 3, 34}), 1e-4f);
    EXPECT_LT(engine::Quat::Angle(cam->transform()->rotation(), engine::Quat::Euler(20, 180, 0)), 0.05f);
}

TEST_F(CameraFollowTest, TheWinViewWithALookPointEndsLookingAtIt) {
    auto* cam = Rig<CameraControl>({0, 8, 40}, {0, 0, 45});
    cam->_posGameWin = {2, 3, -6};
    cam->MoveToPosGameWin(Vector3{0, 1, 40}, 0.5f);
    StepSeconds(0.6);
    const Transform* t = cam->transform();
    EXPECT_LT(engine::Vec3::Distance(t->position(), {2, 3, 34}), 1e-4f);
    const Vector3 toward = engine::Vec3::Normalized(Vector3{0, 1, 40} - t->position());
    // A dot product of two unit vectors above 0.9999 means they are less than one degree apart.
    EXPECT_GT(glm::dot(t->forward(), toward), 0.9999f);
}

TEST_F(CameraFollowTest, LookAtTargetTurnsToWhereTheTargetWas) {
    auto* cam = Rig<CameraControl>({0, 0, 0}, {10, 0, 0});
    cam->LookAtTarget(target_, 0.5f);
    // Moved after the call but before any frame has run. The camera still ends up facing +X, so
    // the direction was fixed when LookAtTarget was called.
    target_->SetPosition({0, 0, 10});
    StepSeconds(0.6);
    EXPECT_GT(glm::dot(cam->transform()->forward(), Vector3(1, 0, 0)), 0.9999f);
}

// Random shakes are checked by their bounds and their decay, never by exact positions.
TEST_F(CameraFollowTest, TheShakeWaitsItsDelayStaysInItsBoundsDiesAwayAndEndsWhereItBegan) {
    auto* shaker = Rig<CameraManager>({1, 2, 3}, {0, 0, 0});
    shaker->_valueShake = {0.5f, 0.3f, 0.f};
    const Vector3 start{1, 2, 3};
    shaker->ShakeCamera(1.f, 0.5f);
    // Stops one frame short of the half-second delay at 60 frames a second, so no movement is
    // allowed yet.
    for (int f = 0; f < 29; ++f) {
        Step();
        ASSERT_EQ(shaker->transform()->position(), start) << "moved during the delay, frame " << f;
    }
    float early = 0.f, late = 0.f;
    bool moved = false;
    for (int f = 0; f < 60; ++f) {
        Step();
        const Vector3 d = shaker->transform()->position() - start;
        ASSERT_LE(std::abs(d.x), 0.5f + 1e-4f);
        ASSERT_LE(std::abs(d.y), 0.3f + 1e-4f);
        ASSERT_NEAR(d.z, 0.f, 1e-6f);
        moved = moved || glm::length(d) > 0.05f;
        // Each axis is divided by its own limit, so that x and y count alike when the early and
        // the late part are compared.
        const float size = std::max(std::abs(d.x) / 0.5f, std::abs(d.y) / 0.3f);
        if (f < 20) early = std::max(early, size);
        if (f >= 45) late = std::max(late, size);
    }
    EXPECT_TRUE(moved);
    // The largest swing from frame 45 on must be below 60 percent of the largest in the first 20
    // frames.
    EXPECT_LT(late, early * 0.6f);
    StepSeconds(0.2);
    EXPECT_LT(engine::Vec3::Distance(shaker->transform()->position(), start), 1e-5f);
}

TEST_F(CameraFollowTest, FollowObjectEasesTowardTheTargetInThePlaneZZero) {
    auto* follow = Rig<FollowObject>({0, 0, 6}, {4, 2, 9});
    follow->_target = target_;
    follow->_valueLerp = 0.5f;
    Step();
    // Halfway from (0, 0, 6) to (4, 2, 0): the target's z of 9 is ignored and 0 takes its place.
    EXPECT_LT(engine::Vec3::Distance(follow->transform()->position(), {2, 1, 3}), 1e-5f);
    follow->_valueLerp = 7.f;  // clamped to 1
    Step();
    EXPECT_LT(engine::Vec3::Distance(follow->transform()->position(), {4, 2, 0}), 1e-5f);
}

TEST_F(CameraFollowTest, FollowTransformYMeasuresItsOffsetATenthOfASecondAfterItIsEnabled) {
    auto* follow = Rig<FollowTransformY>({1, 2, 3}, {5, 5, 5});
    follow->_target = target_;
    Step();
    // Moves the target while the offset is still unmeasured. The offset then comes from this
    // height, 9 - 2 = 7, and not from the 5 it had at the start.
    target_->SetPosition({5, 9, 5});
    Step();
    EXPECT_FALSE(follow->_isActive);
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, 3));
    StepSeconds(0.1);
    ASSERT_TRUE(follow->_isActive);
    EXPECT_NEAR(follow->_offset.y, 7.f, 1e-5f);
    target_->SetPosition({-3, 20, 0});
    Step();
    // Only y follows, at 20 - 7 = 13; the target's new x and z leave the camera's 1 and 3 alone.
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 13, 3));
    follow->SetEnabled(false);
    EXPECT_FALSE(follow->_isActive);
}

TEST_F(CameraFollowTest, SmoothFollowSitsItsDistanceBehindAtItsHeightLookingAtTheTarget) {
    auto* chase = Rig<SmoothFollow>({0, 0, -20}, {0, 1, 0});
    chase->SetTarget(target_);
    chase->distance = 6.f;
    chase->height = 3.f;
    chase->offsetTarget = {0, 0.5f, 0};
    StepSeconds(5);
    const Vector3 at = chase->transform()->position();
    EXPECT_NEAR(std::hypot(at.x, at.z), 6.f, 1e-3f);
    // The target faces +Z, so behind it means negative z.
    EXPECT_NEAR(at.z, -6.f, 1e-2f);
    // The height counts from the target: 1 + 3 = 4. The look point below is likewise the target's
    // y plus the offset, 1 + 0.5.
    EXPECT_NEAR(at.y, 4.f, 1e-2f);
    const Vector3 toward = engine::Vec3::Normalized(Vector3{0, 1.5f, 0} - at);
    EXPECT_GT(glm::dot(chase->transform()->forward(), toward), 0.9999f);
}

}  // namespace
