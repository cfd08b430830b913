/*
 * Checks what renderers do in relation to a camera: visibility and its messages, billboards and
 * trails. The fixture builds a scene with a camera at the origin looking along +Z and a unit cube
 * five units ahead, with a Watcher that records visibility messages. Tests move or change
 * something, call Step() so the engine can update, and then read isVisible() or the recorded
 * events. Nothing is expected to change before that step.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/Billboard.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/TrailRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class Watcher : public engine::Behaviour {
public:
    Watcher() = default;
    // Copies just the base part, so a cloned watcher starts with an empty record.
    Watcher(const Watcher& other) : Behaviour(other) {}
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
    std::vector<std::string> events;
};

class VisibilityTest : public fifteen::testing::EngineFixture {
protected:
    // The base fixture is set up first, since LoadScene relies on it. The pointers stored here
    // refer to components of the loaded scene, which the test does not delete.
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene([this](engine::Scene&) {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->SetTag("MainCamera");
            camera = cam->AddComponent<engine::Camera>();
            GameObject* box = GameObject::Create("Box");
            box->transform()->SetPosition({0, 0, 5});
            box->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
            renderer = box->AddComponent<engine::MeshRenderer>();
            watcher = box->AddComponent<Watcher>();
        });
    }
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    Watcher* watcher = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewSendsOneMessageEach) {
    Step();
    EXPECT_TRUE(renderer->isVisible());
    renderer->transform()->SetPosition({0, 0, -5});  // behind the camera
    // Three frames out of view must still give one message, because messages mark a change and not
    // a state.
    Step(3);
    renderer->transform()->SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, ACullingMaskThatSkipsTheLayerHidesIt) {
    renderer->gameObject()->SetLayer(5);
    // The mask lets through every layer except 5.
    camera->cullingMask = ~engine::Layers::Mask(5);
    Step();
    EXPECT_FALSE(renderer->isVisible());
    // A second camera that sees the layer is enough.
    GameObject::Create("Second")->AddComponent<engine::Camera>();
    Step();
    EXPECT_TRUE(renderer->isVisible());
    // The box was hidden from the start, so the first step sends no "invisible"; that message
    // needs an earlier "visible".
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible"}));
}

TEST_F(VisibilityTest, DisablingTheRendererMakesItInvisible) {
    Step();
    renderer->SetEnabled(false);
    Step();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(VisibilityTest, ABoxPartlyInsideTheEdgeOfTheViewIsVisible) {
    // 60 degree vertical view: at depth 5 the top edge is at y = 5 * tan 30 = 2.89.
    renderer->transform()->SetPosition({0, 3.3f, 5});
    // The centre at 3.3 is above the edge, but the bottom of the cube, at 2.8, is below 2.89, so
    // testing the centre alone would fail.
    Step();
    EXPECT_TRUE(renderer->isVisible());
    renderer->transform()->SetPosition({0, 3.8f, 5});  // bottom at 3.3, above the edge at the far face (3.18)
    Step();
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(VisibilityTest, ABillboardCopiesTheCameraRotation) {
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetPosition({2, 0, 8});
    label->AddComponent<engine::Billboard>();
    // The camera turns after the billboard was added, so the label has to pick the rotation up
    // during the step.
    camera->transform()->SetRotation(engine::Quat::Euler(20, 35, 0));
    Step();
    const auto q = label->transform()->rotation();
    const auto c = camera->transform()->rotation();
    // The absolute value accepts q and -q, which are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, c)), 1.f, 1e-5f);
    // It faces the same way as the camera, so its text (read along +X, facing -Z) is not mirrored.
    EXPECT_GT(glm::dot(label->transform()->forward(), camera->transform()->forward()), 0.99f);
}

TEST_F(VisibilityTest, ATrailForgetsOldPointsAndStartsAfreshWhenShownAgain) {
    GameObject* ball = GameObject::Create("Ball");
    auto* trail = ball->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    for (int i = 0; i < 30; ++i) {
        // Each step moves 0.1, more than the minimum distance of 0.05, so no point is skipped for
        // being too close.
        ball->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 5});
        Step();
    }
    // Half a second at 60 frames per second: about 30 points, none older than the trail's time.
    EXPECT_LE(trail->positionCount(), 31);
    EXPECT_GE(trail->positionCount(), 28);
    // The newest point is at the back, at the last position set, 0.1 * 29.
    EXPECT_NEAR(trail->WorldPoints().back().x, 2.9f, 1e-4f);
    // The ball moves while inactive. If the old points survived, the trail would draw a streak
    // from 2.9 to -5, so a single point must remain.
    ball->SetActive(false);
    ball->transform()->SetPosition({-5, 0, 5});
    ball->SetActive(true);
    Step();
    EXPECT_EQ(trail->positionCount(), 1);
}

}  // namespace
