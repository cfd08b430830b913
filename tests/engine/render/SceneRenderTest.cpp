#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class SceneRenderTest : public fifteen::testing::RenderFixture {
protected:
    engine::Camera* AddCamera(const Vector3& at, const Color& background) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    engine::MeshRenderer* AddMesh(std::shared_ptr<engine::Mesh> mesh, const Vector3& at, const Color& c) {
        GameObject* go = GameObject::Create(mesh->name());
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>(std::move(mesh));
        return go->AddComponent<engine::MeshRenderer>(engine::Material::Create("M", c));
    }
    void AddLight(const Vector3& euler) {
        GameObject* go = GameObject::Create("Sun");
        go->transform()->SetEulerAngles(euler);
        go->AddComponent<engine::Light>();
    }
};

TEST_F(SceneRenderTest, ALitCubeShowsItsColourOverTheBackground) {
    engine::RenderSettings::Reset();
    LoadScene([&](engine::Scene&) {
        AddCamera({0, 0, -4}, Color(0.1f, 0.2f, 0.8f));
        AddMesh(engine::Primitives::Cube(), {0, 0, 0}, Color(0.9f, 0.1f, 0.1f))
            ->transform()->SetEulerAngles({20, 30, 0});
        AddLight({50, -30, 0});
    });
    Draw();
    Keep("lit_cube");
    const Color centre = PixelAt(width / 2, height / 2);
    EXPECT_GT(centre.r, 0.45f);
    EXPECT_LT(centre.g, 0.2f);
    EXPECT_LT(centre.b, 0.2f);
    const Color corner = PixelAt(2, 2);
    EXPECT_NEAR(corner.r, 0.1f, 0.01f);
    EXPECT_NEAR(corner.b, 0.8f, 0.01f);
}

}  // namespace
