/*
 * Steps follow cameras frame by frame and checks where they come to rest against a moving target.
 * StartFollow fixes the offset between camera and target, later frames ease the camera toward its
 * goal, and StopFollow leaves it in place. A derived class can supply its own goal.
 */
#include <gtest/gtest.h>

#include "game/core/follow/FollowCamera.h"
#include "tests/game/core/CameraRigFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class PlainCamera : public FollowCamera<PlainCamera> {};

class FlatCamera : public FollowCamera<FlatCamera> {
public:
    // Only the offset's y counts here: a camera at y 5 over a target at y 0 gives 5, so a target
    // at y 20 puts the goal at 25.
    Vector3 FollowGoal(const Vector3& targetPos) const { return {0.f, targetPos.y + _offset.y, -25.f}; }
};

class FollowCameraTest : public fifteen::testing::CameraRigFixture {
protected:
    template <class T>
    T* Rig(Vector3 at, Vector3 target) {
        return CameraRigFixture::Rig<T>(at, target, true);
    }
};

TEST_F(FollowCameraTest, KeepsTheOffsetMeasuredAtTheStartAndEasesBehindAMovingTarget) {
    auto* cam = Rig<PlainCamera>({0, 5, -8}, {1, 0, 0});
    Step(10);
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -8.f) << "no follow before StartFollow";
    cam->StartFollow();
    // The offset is camera minus target, so x is 0 - 1 = -1. With z at -8, a target moved to z 10
    // gives the goal 10 - 8 = 2.
    EXPECT_FLOAT_EQ(cam->_offset.x, -1.f);
    EXPECT_FLOAT_EQ(cam->_offset.z, -8.f);
    target_->SetPosition({1, 0, 10});
    Step(1);
    const float z = cam->transform()->position().z;
    EXPECT_GT(z, -8.f);
    EXPECT_LT(z, 2.f) << "one frame moves only a part of the way";
    StepSeconds(5);
    EXPECT_NEAR(cam->transform()->position().z, 2.f, 1e-3f);
    cam->StopFollow();
    target_->SetPosition({1, 0, 30});
    StepSeconds(1);
    EXPECT_NEAR(cam->transform()->position().z, 2.f, 1e-3f);
}

TEST_F(FollowCameraTest, ADerivedGoalIsUsedEachFrame) {
    auto* cam = Rig<FlatCamera>({3, 5, -10}, {3, 0, 0});
    cam->StartFollow();
    target_->SetPosition({7, 20, 4});
    StepSeconds(5);
    EXPECT_NEAR(cam->transform()->position().x, 0.f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().y, 25.f, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().z, -25.f, 1e-3f);
}

TEST_F(FollowCameraTest, TheZoomEndsTenUnitsFromThePointOnTheLineOfSightOrOnIt) {
    struct Case {
        Vector3 from, point, want;
    };
    // The second start is only 5 units away, so the zoom moves outward and doubles (0, 3, 4) to
    // (0, 6, 8). Equal points have no direction between them, and the point itself is expected.
    for (const Case c : {Case{{0, 0, -20}, {0, 0, 0}, {0, 0, -10}}, Case{{0, 3, 4}, {0, 0, 0}, {0, 6, 8}},
                         Case{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}) {
        const Vector3 got = PlainCamera::ZoomPoint(c.from, c.point);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f);
        EXPECT_NEAR(got.y, c.want.y, 1e-4f);
        EXPECT_NEAR(got.z, c.want.z, 1e-4f);
    }
}

TEST_F(FollowCameraTest, StartingWithoutATargetLogsAndDoesNotFollow) {
    auto* cam = Rig<PlainCamera>({0, 0, 0}, {0, 0, 0});
    cam->_target = nullptr;
    cam->StartFollow();
    EXPECT_FALSE(cam->_isFollow);
    EXPECT_EQ(errorCount(), 1);
}

}  // namespace
