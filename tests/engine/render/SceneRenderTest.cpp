#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/camera/Camera.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/Frustum.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/mesh/LineRenderer.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/mesh/SpriteRenderer.h"
#include "engine/mesh/TextMesh.h"
#include "engine/mesh/Texture.h"
#include "engine/particles/ParticleSystem.h"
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

namespace {

class WorldRenderTest : public SceneRenderTest {};

TEST_F(WorldRenderTest, ABoxCastsAShadowOnTheFloor) {
    engine::RenderSettings::Reset();
    LoadScene([&](engine::Scene&) {
        auto* cam = AddCamera({0, 12, 0}, Color(0.1f, 0.1f, 0.1f));
        cam->transform()->SetEulerAngles({90, 0, 0});  // straight down, +Z up the frame
        AddMesh(engine::Primitives::Plane(), {0, 0, 0}, Color(0.9f, 0.9f, 0.9f));
        AddMesh(engine::Primitives::Cube({1, 4, 1}), {0, 2, 0}, Color(0.9f, 0.2f, 0.2f));
        // Light falling towards +Z at 45 degrees: the shadow lies on the +Z side of the box.
        AddLight({45, 0, 0});
    });
    Draw();
    Keep("shadow");
    auto luminance = [](const Color& c) { return c.r + c.g + c.b; };
    // Seen from above, +Z is up the frame; one metre on the floor is about 13 pixels here.
    const Color shadowed = PixelAt(width / 2, height / 2 + 40);
    const Color lit = PixelAt(width / 2, height / 2 - 40);
    EXPECT_LT(luminance(shadowed), luminance(lit) * 0.8f);
}

// The shadow pass draws a renderer's shadow mesh in place of its own: a low stand-in casts a short
// shadow under a tall box, and the box is still drawn whole.
TEST_F(WorldRenderTest, AShadowMeshStandsInForTheMeshInTheShadowPass) {
    auto luminance = [](const Color& c) { return c.r + c.g + c.b; };
    struct Case {
        const char* name;
        float standInHeight;  // 0: none
        bool farShadow;
    };
    for (const Case& c : {Case{"own mesh", 0.f, true}, Case{"low stand-in", 0.5f, false}}) {
        SCOPED_TRACE(c.name);
        engine::RenderSettings::Reset();
        LoadScene([&](engine::Scene&) {
            auto* cam = AddCamera({0, 12, 0}, Color(0.1f, 0.1f, 0.1f));
            cam->transform()->SetEulerAngles({90, 0, 0});
            AddMesh(engine::Primitives::Plane(), {0, 0, 0}, Color(0.9f, 0.9f, 0.9f));
            auto* box = AddMesh(engine::Primitives::Cube({1, 4, 1}), {0, 2, 0}, Color(0.9f, 0.2f, 0.2f));
            if (c.standInHeight > 0) {
                // Standing on the floor like the box, in the box's own space.
                auto low = engine::Primitives::Cube({1, c.standInHeight, 1});
                std::vector<Vector3> v = low->vertices();
                for (Vector3& p : v) p.y += c.standInHeight * 0.5f - 2;
                low->SetVertices(std::move(v));
                box->shadowMesh = low;
            }
            AddLight({45, 0, 0});
        });
        Draw();
        const Color far = PixelAt(width / 2, height / 2 + 40);
        const Color lit = PixelAt(width / 2, height / 2 - 40);
        if (c.farShadow)
            EXPECT_LT(luminance(far), luminance(lit) * 0.8f);
        else
            EXPECT_NEAR(luminance(far), luminance(lit), 0.02f);
        EXPECT_GT(PixelAt(width / 2, height / 2).r, 3 * PixelAt(width / 2, height / 2).g) << "the box is drawn";
    }
}

// Each draw's shader is built for what it uses: the shadow tap, the texture read and the fog are
// there exactly where the draw needs them.
TEST_F(WorldRenderTest, OnlyAReceiverIsShadowedAndOnlyATexturedMeshShowsItsTexture) {
    engine::RenderSettings::Reset();
    engine::MeshRenderer* plain = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* cam = AddCamera({0, 12, 0}, Color(0.1f, 0.1f, 0.1f));
        cam->transform()->SetEulerAngles({90, 0, 0});
        // Two floors side by side, one that takes shadows and one that does not, under a bar across both.
        AddMesh(engine::Primitives::Cube({4, 0.1f, 10}), {-2, 0, 0}, Color(0.9f, 0.9f, 0.9f));
        plain = AddMesh(engine::Primitives::Cube({4, 0.1f, 10}), {2, 0, 0}, Color(0.9f, 0.9f, 0.9f));
        plain->receiveShadows = false;
        AddMesh(engine::Primitives::Cube({8, 4, 0.5f}), {0, 2, -2}, Color(0.9f, 0.2f, 0.2f));
        // A black texture on a patch of its own, away from the bar's shadow.
        auto patch = AddMesh(engine::Primitives::Cube({1, 0.1f, 1}), {0, 0.2f, -4.5f}, Color::White());
        auto texture = engine::Texture::Create(2, 2, "Black");
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color::Black());
        texture->Apply();
        patch->sharedMaterial()->SetMainTexture(texture);
        AddLight({45, 0, 0});
    });
    Draw();
    Keep("receivers");
    auto luminance = [](const Color& c) { return c.r + c.g + c.b; };
    // The bar's shadow falls towards +Z, up the frame; about 20 pixels a metre on the floor.
    const int shade = height / 2 + 20, clear = height / 2 + 80;
    const int left = width / 2 - 45, right = width / 2 + 45;
    EXPECT_LT(luminance(PixelAt(left, shade)), luminance(PixelAt(left, clear)) * 0.8f) << "the receiver is shadowed";
    EXPECT_NEAR(luminance(PixelAt(right, shade)), luminance(PixelAt(right, clear)), 0.02f) << "the other is not";
    EXPECT_LT(luminance(PixelAt(width / 2, height / 2 - 105)), 0.1f) << "the texture is read";
    EXPECT_GT(luminance(PixelAt(right, clear)), 1.5f) << "a plain floor keeps its colour";
}

TEST_F(WorldRenderTest, SkinnedVerticesFollowTheirBone) {
    engine::RenderSettings::Reset();
    GameObject* bone = nullptr;
    LoadScene([&](engine::Scene&) {
        AddCamera({0, 0, -5}, Color::Black());
        bone = GameObject::Create("Bone");
        auto quad = engine::Primitives::Quad(1.f);
        quad->SetBoneIndices(std::vector<std::uint16_t>(quad->vertexCount(), 0));
        quad->SetBindposes({engine::Matrix4(1.f)});
        GameObject* body = GameObject::Create("Body");
        auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMesh(quad);
        skin->bones = {bone->transform()};
        auto m = engine::Material::Create("Flat", Color(0, 1, 0));
        m->unlit = true;
        skin->SetSharedMaterial(m);
    });
    Draw();
    EXPECT_GT(PixelAt(width / 2, height / 2).g, 0.9f);
    bone->transform()->SetPosition({1.2f, 0, 0});
    Draw();
    Keep("skinned");
    EXPECT_LT(PixelAt(width / 2, height / 2).g, 0.1f) << "the quad left the middle with its bone";
    EXPECT_GT(PixelAt(width / 2 + 45, height / 2).g, 0.9f);
}

}  // namespace

namespace {

// Each kind of camera-facing geometry, put in front of the camera, shows its colour in the middle.
struct StreamCase {
    const char* name;
    std::function<void()> build;
    Color expected;
};

class StreamRenderTest : public SceneRenderTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamRenderTest, ShowsItsColourWhereItIs) {
    engine::RenderSettings::Reset();
    LoadScene([&](engine::Scene&) {
        AddCamera({0, 0, -5}, Color::Black());
        GetParam().build();
    });
    Draw(2);
    Keep(std::string("stream_") + GetParam().name);
    const Color c = PixelAt(width / 2, height / 2);
    const Color e = GetParam().expected;
    EXPECT_NEAR(c.r, e.r, 0.1f);
    EXPECT_NEAR(c.g, e.g, 0.1f);
    EXPECT_NEAR(c.b, e.b, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StreamRenderTest,
    ::testing::Values(
        StreamCase{"line",
                   [] {
                       auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
                       line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
                       line->startWidth = line->endWidth = 0.3f;
                       line->startColor = line->endColor = Color(1, 0.2f, 0.2f);
                   },
                   Color(1, 0.2f, 0.2f)},
        StreamCase{"particles",
                   [] {
                       auto* ps = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
                       ps->settings.rateOverTime = 0;
                       ps->settings.speedMin = ps->settings.speedMax = 0;
                       ps->settings.sizeMin = ps->settings.sizeMax = 1.5f;
                       ps->settings.shape = engine::ParticleShape::Point;
                       ps->settings.startColor = ps->settings.startColorAlt = Color(1, 0.9f, 0.1f);
                       ps->Play();
                       ps->Emit(20);
                   },
                   Color(1, 0.9f, 0.1f)},
        StreamCase{"text",
                   [] {
                       auto* t = GameObject::Create("Label")->AddComponent<engine::TextMesh>("|||||||||");
                       t->characterSize = 0.4f;
                       t->fontSize = 40;
                       t->bold = true;
                       t->color = Color(0.2f, 1, 0.4f);
                   },
                   Color(0.2f, 1, 0.4f)},
        StreamCase{"sprite",
                   [] {
                       auto* s = GameObject::Create("Icon")->AddComponent<engine::SpriteRenderer>("Circle");
                       s->size = {2, 2};
                       s->color = Color(0.3f, 0.5f, 1);
                   },
                   Color(0.3f, 0.5f, 1)}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(SceneRenderTest, TextInTheWorldReadsLeftToRightFacingTheCamera) {
    LoadScene([&](engine::Scene&) {
        AddCamera({0, 0, -5}, Color::Black());
        // A bar followed by spaces: the ink lies at the start of the line.
        auto* t = GameObject::Create("Label")->AddComponent<engine::TextMesh>("|    ");
        t->characterSize = 0.2f;
        t->fontSize = 40;
        t->bold = true;
    });
    Draw();
    auto ink = [&](int x0, int x1) {
        float sum = 0;
        for (int x = x0; x < x1; ++x) sum += PixelAt(x, height / 2).g;
        return sum;
    };
    EXPECT_GT(ink(0, width / 2), 1.f);
    EXPECT_LT(ink(width / 2, width), 0.05f);
}

}  // namespace

namespace {

TEST_F(SceneRenderTest, MeshesSharingAMeshAndAMaterialEachDrawWhereTheyStand) {
    engine::RenderSettings::Reset();
    LoadScene([&](engine::Scene&) {
        AddCamera({0, 0, -6}, Color::Black());
        auto cube = engine::Primitives::Cube({0.6f, 0.6f, 0.6f});
        auto m = engine::Material::Create("Flat", Color(0.2f, 0.6f, 1));
        m->unlit = true;
        for (float x : {-1.f, 0.f, 1.f}) {
            GameObject* go = GameObject::Create("Box");
            go->transform()->SetPosition({x, 0, 0});
            go->AddComponent<engine::MeshFilter>(cube);
            auto* r = go->AddComponent<engine::MeshRenderer>(m);
            // A colour of its own through a property block still shares the draw.
            if (x > 0) {
                engine::MaterialPropertyBlock block;
                block.SetColor("_BaseColor", Color(1, 0.5f, 0));
                r->SetPropertyBlock(block);
            }
        }
    });
    Draw();
    Keep("instanced");
    EXPECT_EQ(renderer().stats().instancedDraws, 1);
    // One metre is about 48 pixels across at this distance.
    for (int dx : {-48, 0}) {
        const Color c = PixelAt(width / 2 + dx, height / 2);
        EXPECT_NEAR(c.b, 1.f, 0.05f) << dx;
        EXPECT_NEAR(c.g, 0.6f, 0.05f) << dx;
    }
    const Color own = PixelAt(width / 2 + 48, height / 2);
    EXPECT_NEAR(own.r, 1.f, 0.05f);
    EXPECT_NEAR(own.g, 0.5f, 0.05f);
    EXPECT_NEAR(PixelAt(width / 2 + 24, height / 2).b, 0.f, 0.05f) << "gaps between the boxes stay clear";
}

}  // namespace

namespace {

class CharacterRenderTest : public SceneRenderTest {};

// The character's bounds follow its hips, not the object it stands on: a ragdoll thrown out of the
// view of its own object's place is still drawn, and still casts its shadow.
TEST_F(CharacterRenderTest, AFlungRagdollAndItsShadowAreStillDrawn) {
    engine::RenderSettings::Reset();
    engine::Humanoid* h = nullptr;
    engine::Camera* cam = nullptr;
    LoadScene([&](engine::Scene&) {
        cam = AddCamera({0, 14, 0}, Color(0.1f, 0.1f, 0.1f));
        cam->transform()->SetEulerAngles({90, 0, 0});  // straight down, +Z up the frame
        cam->fieldOfView = 30.f;
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetLocalScale({6, 1, 6});
        floor->transform()->SetPosition({0, 0, 0});
        floor->AddComponent<engine::MeshFilter>(engine::Primitives::Plane());
        floor->AddComponent<engine::MeshRenderer>(engine::Material::Create("Magenta", Color(0.9f, 0.1f, 0.9f)));
        floor->AddComponent<engine::BoxCollider>()->SetSize({10, 0.02f, 10});
        h = engine::HumanoidBuilder::Build(nullptr, {});
        AddLight({35, 0, 0});  // low, so that the shadow of the body lying down shows beside it
    });
    Step(2);
    h->SetRagdoll(true);
    h->ragdoll()->AddForce({0, 600, 1400});
    StepSeconds(2.5);
    const Vector3 hips = h->bone(engine::HumanBone::Hips)->position();
    ASSERT_GT(hips.z - h->transform()->position().z, 2.5f) << "thrown clear of where it stood";
    // The camera over the ragdoll; the character's own object is out of the view.
    cam->transform()->SetPosition({hips.x, 6, hips.z});
    const float rootY = cam->WorldToViewportPoint(h->transform()->position()).y;
    ASSERT_TRUE(rootY < 0.f || rootY > 1.f) << rootY;
    Draw();
    Keep("flung_ragdoll");
    const float litFloor = PixelAt(2, 2).r;
    int body = 0, shadow = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c = PixelAt(x, y);
            const bool floorHue = c.r > 3 * c.g && c.b > 3 * c.g && std::abs(c.r - c.b) < 0.1f;
            if (!floorHue)
                ++body;
            else if (c.r < litFloor * 0.8f)
                ++shadow;
        }
    EXPECT_GT(body, 100) << "the ragdoll is drawn";
    EXPECT_GT(shadow, 100) << "and casts its shadow";
}

// The box that covers every pose reaches into the view from a character standing just beside it; the
// pose it has now keeps it out of the draw.
TEST_F(CharacterRenderTest, ACharacterJustBesideTheViewIsNotDrawn) {
    struct Case {
        float x;
        bool drawn;
    };
    // Straight down from 14 m at 30 degrees, the view at the ground is about 2.1 m either side.
    for (const Case& c : {Case{1.0f, true}, Case{2.7f, false}}) {
        SCOPED_TRACE(c.x);
        engine::RenderSettings::Reset();
        engine::Humanoid* h = nullptr;
        engine::Camera* cam = nullptr;
        LoadScene([&](engine::Scene&) {
            cam = AddCamera({0, 14, 0}, Color(0.1f, 0.1f, 0.1f));
            cam->transform()->SetEulerAngles({90, 0, 0});
            cam->fieldOfView = 30.f;
            h = engine::HumanoidBuilder::Build(nullptr, {});
            h->transform()->SetPosition({c.x, 0, 0});
            AddLight({50, 0, 0});
        });
        Step(2);
        Draw();
        const int parts = static_cast<int>(h->renderers().size());
        ASSERT_GT(parts, 0);
        EXPECT_TRUE(engine::Frustum::FromClipMatrix(cam->projectionMatrix() * cam->worldToCameraMatrix())
                        .Intersects(h->renderers()[0]->bounds()))
            << "the box of every pose reaches into the view";
        EXPECT_EQ(renderer().stats().culled, c.drawn ? 0 : parts);
    }
}

}  // namespace

namespace {

// A crowd in many skins: parts that share a mesh go down together whatever their colour and pose,
// and the frame is the same as when every part is drawn on its own, but for a few pixels at most.
TEST_F(CharacterRenderTest, ACrowdInManySkinsTakesAFewDrawsAndTheSamePixels) {
    engine::RenderSettings::Reset();
    constexpr int kCrowd = 24;
    std::vector<engine::Humanoid*> crowd;
    LoadScene([&](engine::Scene&) {
        auto* cam = AddCamera({0, 6, -7}, Color(0.1f, 0.1f, 0.1f));
        cam->transform()->SetEulerAngles({35, 0, 0});
        AddMesh(engine::Primitives::Plane(), {0, 0, 0}, Color(0.9f, 0.9f, 0.9f))
            ->transform()
            ->SetLocalScale({2, 1, 2});
        for (int i = 0; i < kCrowd; ++i) {
            engine::HumanoidSpec spec;
            spec.skin = (i * 5) % engine::HumanoidSkins::kPlayerSkinCount;
            spec.ragdoll = false;
            engine::Humanoid* h = engine::HumanoidBuilder::Build(nullptr, spec);
            h->transform()->SetPosition(
                {static_cast<float>(i % 6) * 1.f - 2.5f, 0, static_cast<float>(i / 6) * 1.2f - 1.8f});
            h->transform()->SetEulerAngles({0, static_cast<float>(i) * 30.f, 0});
            crowd.push_back(h);
        }
        AddLight({50, 30, 0});
    });
    Step(3);
    int parts = 0;
    for (auto* h : crowd) parts += static_cast<int>(h->renderers().size());
    Draw();
    Keep("crowd_instanced");
    const auto instanced = renderer().ReadFrame();
    const auto stats = renderer().stats();
    EXPECT_GT(stats.instancedDraws, 0);
    EXPECT_LT(stats.drawCalls, parts / 2) << "of " << parts << " parts";
    EXPECT_LT(stats.shadowDrawCalls, kCrowd) << "one coarse body shadow per mesh, not one per part";

    // The same frame again (no time passes), each part on its own.
    renderer().scene().instancing = false;
    renderer().DrawFrame();
    renderer().scene().instancing = true;
    Keep("crowd_one_by_one");
    // Each part goes down on its own unless it is out of the view.
    EXPECT_GE(renderer().stats().drawCalls + renderer().stats().culled, parts);
    const auto single = renderer().ReadFrame();
    ASSERT_EQ(instanced.size(), single.size());
    // The two paths place vertices through different code, so a pixel whose centre lies on an edge
    // of the shadow map can fall either side; a wrong pose or colour changes hundreds.
    std::size_t differ = 0;
    for (std::size_t i = 0; i + 3 < instanced.size(); i += 4)
        differ += !std::equal(instanced.begin() + i, instanced.begin() + i + 4, single.begin() + i);
    EXPECT_LE(differ, 8u) << "of " << instanced.size() / 4 << " pixels";
}

}  // namespace
