/*
 * Checks the projection maths of Camera, the choice of the main camera, and the way a CameraBrain
 * moves a real camera to the pose of the winning virtual camera. The projection tests need no
 * frames, since they set a transform and call the conversions directly. The brain tests work
 * through Step: the brain picks a virtual camera and writes the position and field of view during
 * the frame, so a change of priority, activation or target shows only after the next one. Counts
 * such as 15, 30 and 60 frames stand for a quarter, a half and a whole second.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public fifteen::testing::EngineFixture {
protected:
    // The screen size is global state and the expected pixels depend on it: at 1080 by 1920 the
    // middle is (540, 960). TearDown sets it again for whatever runs next.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        EngineFixture::TearDown();
    }

    Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }

    // Nothing is chosen until the next Step, so the priority can be set after the component is
    // added. Among equal priorities the order of these calls decides.
    VirtualCamera* MakeVcam(const char* name, Vector3 pos, int priority) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(CameraTest, LeftHandedViewMapsForwardIntoTheScreenAndRightToTheRight) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    // Straight ahead lands in the middle, at its depth.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 10});
    const Vector3 up = cam->WorldToScreenPoint({0, 1, 10});
    EXPECT_GT(right.x, 540);
    EXPECT_GT(up.y, 960);
    // Clip depth: near plane at -1, far plane at +1.
    const Matrix4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    // The result is in clip space; dividing by w gives the normalized depth that is compared
    // below.
    const Vector4 n = vp * Vector4(0, 0, cam->nearClipPlane, 1);
    const Vector4 f = vp * Vector4(0, 0, cam->farClipPlane, 1);
    EXPECT_NEAR(n.z / n.w, -1, 1e-4);
    EXPECT_NEAR(f.z / f.w, 1, 1e-4);
    // A 60 degree vertical view: a point at 30 degrees above the axis is on the top edge.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10 * std::tan(glm::radians(30.f)), 10}).y, 1920, 0.1);
}

TEST_F(CameraTest, ScreenPointToRayAndWorldToScreenPointInvertEachOther) {
    struct Case {
        bool ortho;
        Vector3 pos, euler;
        Rect viewport;
    };
    // The cases add one difficulty at a time: a plain view, a moved and tilted one, a rolled one
    // that covers only part of the screen, and an orthographic one.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {3, 8, -12}, {35, 20, 0}, {0, 0, 1, 1}},
        {false, {-4, 2, 5}, {10, 200, 15}, {0.25f, 0.1f, 0.5f, 0.7f}},
        {true, {1, 10, -3}, {60, 45, 0}, {0, 0, 1, 1}},
    };
    const Vector3 points[] = {{0, 0, 0}, {2, 1, 3}, {-5, 3, 8}, {1.5f, -2, 4}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera("cam", c.pos, c.euler);
        cam->orthographic = c.ortho;
        cam->orthographicSize = 7;
        cam->rect = c.viewport;
        for (const Vector3& p : points) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            // Points nearer than the near plane are left out, since the ray through their screen
            // position need not lead back to them.
            if (s.z <= cam->nearClipPlane) continue;  // behind the camera
            const Ray ray = cam->ScreenPointToRay(Vector2(s));
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
            // The ray passes through the point...
            const float along = glm::dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f);
            // ...and every point of the ray maps back to the same screen point.
            const Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(along * 0.5f + 1));
            EXPECT_NEAR(back.x, s.x, 0.05);
            EXPECT_NEAR(back.y, s.y, 0.05);
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
        }
        // Destroyed at once, so that cameras do not pile up from case to case.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportAndScreenPointsAgree) {
    Camera* cam = MakeCamera("cam", {0, 5, -10}, {20, 0, 0});
    // The middle of the viewport at depth 4 lies four units along the camera's forward axis.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 4}), cam->transform()->position() + cam->transform()->forward() * 4.f);
    // The same point in pixels: 0.2 * 1080 = 216 and 0.9 * 1920 = 1728.
    ExpectNear(cam->ViewportToWorldPoint({0.2f, 0.9f, 6}), cam->ScreenToWorldPoint({216, 1728, 6}));
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    cam->targetTexture = "preview";
    cam->targetTextureSize = {512, 256};
    // With a target texture the shape comes from its size, 512 / 256, and no longer from the
    // screen.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndAllCamerasAreOrderedByDepth) {
    Camera* a = MakeCamera("a", {}, {});
    Camera* b = MakeCamera("b", {}, {});
    Camera* c = MakeCamera("c", {}, {});
    a->depth = 5;
    b->depth = -1;
    c->depth = 2;
    // First by depth, not by creation: `a` was made before `b`, but `b` has the lowest depth.
    EXPECT_EQ(Camera::main(), b);  // untagged: the first
    c->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), c);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c, a}));
    // A disabled camera drops out of both queries even though it carries the tag.
    c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
}

TEST_F(CameraTest, BrainCutsToTheFirstVirtualCameraThenBlendsWithTheChosenCurve) {
    struct Case {
        CameraBlend::Style style;
        float quarterWeight;
    };
    // The expected weight a quarter of the way through. The eased curve matches 3t^2 - 2t^3:
    // 0.1875 - 0.03125 = 0.15625.
    for (const Case c : {Case{CameraBlend::Style::Linear, 0.25f}, Case{CameraBlend::Style::EaseInOut, 0.15625f}}) {
        Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
        auto* brain = cam->gameObject()->AddComponent<CameraBrain>();
        brain->defaultBlend = {c.style, 1.f};
        VirtualCamera* first = MakeVcam("first", {0, 0, 0}, 10);
        Step();
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(brain->ActiveVirtualCamera(), first);

        VirtualCamera* second = MakeVcam("second", {100, 0, 0}, 20);
        second->fieldOfView = 40;
        Step();  // the change is seen: the blend starts from where the camera is
        EXPECT_TRUE(brain->IsBlending());
        EXPECT_NEAR(cam->transform()->position().x, 0, 1e-3);
        Step(15);
        // The weight drives position and field of view alike: linear gives x = 25 and 55 degrees,
        // eased gives x = 15.625 and 56.875 degrees.
        EXPECT_NEAR(cam->transform()->position().x, 100 * c.quarterWeight, 0.01);
        EXPECT_NEAR(cam->fieldOfView, 60 - 20 * c.quarterWeight, 0.01);
        Step(15);
        // Both curves pass through one half at the middle, so one expected value serves both
        // cases.
        EXPECT_NEAR(cam->transform()->position().x, 50, 0.01);
        // Makes 59 frames since the blend began, one short of the full second, to pin down the
        // exact frame on which it ends.
        Step(29);
        EXPECT_TRUE(brain->IsBlending());
        Step();  // one second after the change
        EXPECT_FALSE(brain->IsBlending());
        ExpectNear(cam->transform()->position(), {100, 0, 0});
        EXPECT_FLOAT_EQ(cam->fieldOfView, 40);

        // Without this the second virtual camera, at priority 20, would outrank the next case's
        // first one.
        for (auto* o : {cam->gameObject(), first->gameObject(), second->gameObject()}) Object::DestroyImmediate(o);
    }
}

TEST_F(CameraTest, APriorityChangeMidBlendStartsANewBlendFromTheCurrentPose) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    auto* brain = cam->gameObject()->AddComponent<CameraBrain>();
    brain->defaultBlend = {CameraBlend::Style::Linear, 1.f};
    VirtualCamera* a = MakeVcam("a", {0, 0, 0}, 10);
    VirtualCamera* b = MakeVcam("b", {100, 0, 0}, 5);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);

    b->priority = 20;
    // The frame that notices the change only starts the blend and leaves the camera at its
    // starting pose, so it is stepped apart from the 30 that move it.
    Step();
    Step(30);  // halfway to b
    EXPECT_NEAR(cam->transform()->position().x, 50, 0.01);

    a->priority = 30;  // back to a, from x = 50
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(cam->transform()->position().x, 50, 0.01);
    // The way back is half as long but still takes the full second: from 50 the camera is at 25
    // after 30 frames and at 0 after 60.
    Step(30);
    EXPECT_NEAR(cam->transform()->position().x, 25, 0.01);
    Step(30);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(cam->transform()->position().x, 0, 1e-3);
}

TEST_F(CameraTest, EqualPrioritiesPickTheLatestActivatedAndDeactivationFallsBack) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    auto* brain = cam->gameObject()->AddComponent<CameraBrain>();
    // A cut puts the camera on the chosen pose within one frame, so its x tells which virtual
    // camera won.
    brain->defaultBlend = {CameraBlend::Style::Cut, 0};
    EXPECT_FLOAT_EQ(brain->DefaultBlendTime(), 0);
    VirtualCamera* a = MakeVcam("a", {1, 0, 0}, 10);
    VirtualCamera* b = MakeVcam("b", {2, 0, 0}, 10);
    VirtualCamera* c = MakeVcam("c", {3, 0, 0}, 10);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // reactivated: now the latest
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 1);
    a->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);  // the most recent of those still active
    Object::DestroyImmediate(c->gameObject());
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 2);
    Object::DestroyImmediate(b->gameObject());
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 2);  // no pose left: the camera stays
}

TEST_F(CameraTest, VirtualCameraFollowsAndLooksAtItsTargets) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    cam->gameObject()->AddComponent<CameraBrain>();
    auto* target = GameObject::Create("target")->transform();
    target->SetPosition({10, 0, 10});
    VirtualCamera* v = MakeVcam("v", {0, 0, 0}, 10);
    v->follow = target;
    v->lookAt = target;
    v->followOffset = {0, 5, -10};
    Step();
    // The target at (10, 0, 10) plus the offset (0, 5, -10). From there the target lies in the
    // direction (0, -5, 10).
    ExpectNear(cam->transform()->position(), {10, 5, 0});
    ExpectNear(cam->transform()->forward(), glm::normalize(Vector3{0, -5, 10}));

    v->positionDamping = 1.f;  // 99% of a move in one second
    target->SetPosition({20, 0, 10});
    Step(60);
    // The follow position moves 10 units and 1% of that, 0.1, is left after a second: 20 - 0.1 =
    // 19.9.
    EXPECT_NEAR(cam->transform()->position().x, 19.9f, 0.02f);
    // `follow` and `lookAt` still refer to the destroyed target here; the frame that follows must
    // neither move the camera nor log an error.
    Object::DestroyImmediate(target->gameObject());
    Step();  // a lost target leaves the pose where it was
    EXPECT_NEAR(cam->transform()->position().x, 19.9f, 0.02f);
    EXPECT_EQ(errorCount(), 0);
}
