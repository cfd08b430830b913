/*
 * Renders the cast for visual checks: one picture of the player skins on steps, and one of
 * players, guards and bosses together. Each test builds its set inside Build, so the objects
 * belong to the loaded scene, and Shoot then lets poses and physics run before saving. Stage must
 * be called once per scene, as it supplies the camera, the light and the ground.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/shell/CharacterFixture.h"
#include "tests/game/shell/PanelScreenshotFixture.h"

namespace fifteen::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class CharacterScreenshotTest : public CharacterFixture, public PanelScreenshotFixture {
protected:
    // The character fixture is set up before rendering. When no context can be made the body is
    // skipped, yet TearDown still runs.
    void SetUp() override {
        CharacterFixture::SetUp();
        if (!SetUpRender()) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        TearDownRender();
        CharacterFixture::TearDown();
    }

    // The ground block is one unit high and centred at y -0.5, so its top lies at y 0, where the
    // characters stand.
    static void Stage(Vector3 camera, Vector3 euler, float fov = 40) {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(camera);
        cam->transform()->SetEulerAngles(euler);
        auto* c = cam->AddComponent<engine::Camera>();
        c->backgroundColor = Color::Hex(0x9ED8F0);
        c->fieldOfView = fov;
        auto* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({48, -25, 0});
        sun->AddComponent<engine::Light>();
        Block({0, -0.5f, 6}, {40, 1, 40}, Color::Hex(0xF2D9A8));
    }
    // Position is the centre of the block, so its top is at y plus half the height. The collider
    // gives falling ragdolls something to land on.
    static void Block(Vector3 at, Vector3 size, Color c) {
        auto* go = GameObject::Create("Block");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(size);
        go->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
        go->AddComponent<engine::MeshRenderer>(engine::Material::Create("Block", c));
        go->AddComponent<engine::BoxCollider>();
    }
    // The default yaw of 180 turns the character towards the camera, which looks along positive z.
    static void Place(engine::Component* c, Vector3 at, float yaw = 180) {
        c->transform()->SetPosition(at);
        c->transform()->SetEulerAngles({0, yaw, 0});
    }

    // The 1.2 seconds let animations play and bodies fall before the picture. The bar is 40
    // colours because a lit cast has many shades, while an empty stage has few.
    void Shoot(const std::string& name) {
        StepSeconds(1.2);
        EXPECT_GT(DistinctColours(), 40) << name << " looks blank";
        EXPECT_FALSE(Save(name).empty()) << name;
    }
};

TEST_F(CharacterScreenshotTest, EveryPlayerSkin) {
    // Seven tiers of three, the first skin at the bottom left.
    Build([] {
        Stage({0, 4.6f, -10.5f}, {12, 0, 0}, 44);
        const Color steps[] = {Color::Hex(0xE8849A), Color::Hex(0x8FB7E8)};
        for (int row = 0; row < 7; ++row) {
            // Each row is 0.62 higher and 0.9 further back than the one before, so the front rows
            // don't hide those behind. The last row stands at y 3.72 and z 5.4.
            const float y = 0.62f * static_cast<float>(row), z = 0.9f * static_cast<float>(row);
            // The step's centre lies half its height below the feet, which puts its top exactly at
            // y. The first row needs no step because it stands on the ground.
            if (row > 0) Block({0, y - 0.5f, z + 0.1f}, {4.2f, 1, 0.9f}, steps[row % 2]);
            for (int col = 0; col < 3; ++col) {
                // Row 2, column 1 gives skin 7. Seven rows of three cover the ids 0 to 20.
                const int id = row * 3 + col;
                auto* c = Plinkar::CharacterBuilder::Build(nullptr, {.name = "Skin" + std::to_string(id), .skin = id});
                Place(c, {-1.25f + 1.25f * static_cast<float>(col), y, z});
                // Varies the idle and its start time so that neighbours are not in the same pose.
                // Skin 7 gets idle 4 starting at 0.4.
                c->Movement()->IdleAnim(1 + id % 4, 0.2f * static_cast<float>(id % 5));
            }
        }
    });
    Shoot("characters_skins");
}

TEST_F(CharacterScreenshotTest, PlayersGuardsAndBosses) {
    Plinkar::Character* fallen = nullptr;
    std::vector<Plinkar::Boss*> bosses;
    Build([&] {
        Stage({0, 2.9f, -8.6f}, {9, 0, 0}, 50);
        const int skins[] = {0, 7, 13, 18};
        for (int i = 0; i < 4; ++i) {
            auto* c = Plinkar::CharacterBuilder::Build(nullptr, {.name = "Player", .skin = skins[i]});
            Place(c, {-1.5f + 1.f * static_cast<float>(i), 0, -1.2f});
            if (i == 1) c->Movement()->WinAnim(2);
            if (i == 2) {
                c->RightHandTools()->SetTools(Plinkar::CharacterHandTools::ToolsType::Knife);
                c->Movement()->KnifeIdleAnim();
            }
            // Kept for later: the fall is triggered only once Build has stepped a frame and the
            // character has started.
            if (i == 3) fallen = c;
        }
        for (int i = 0; i < 4; ++i) {
            // The first two guards hold guns and the last two hold knives, while the index also
            // picks a different mark for each.
            const auto tool = i < 2 ? Plinkar::SoldierHandTools::ToolsType::Gun : Plinkar::SoldierHandTools::ToolsType::Knife;
            auto* s = Plinkar::SoldierBuilder::Build(
                nullptr, {.name = "Guard", .mark = static_cast<Plinkar::SoldierSkin::SkinType>(i), .tool = tool});
            Place(s, {-1.65f + 1.1f * static_cast<float>(i), 0.5f, 1.8f});
            if (tool == Plinkar::SoldierHandTools::ToolsType::Knife) s->Movement()->KnifeIdleAnim();
        }
        // The platform tops match the heights used for placing: 0 plus 0.5 gives 0.5 for the
        // guards, and the next block's 0.5 plus 1 gives 1.5 for the bosses.
        Block({0, 0, 1.8f}, {6, 1, 1.6f}, Color::Hex(0xC9A2E8));
        Block({0, 0.5f, 4}, {5, 2, 2}, Color::Hex(0x4B3F72));
        for (int i = 0; i < 2; ++i) {
            auto* b = Plinkar::BossBuilder::Build(nullptr);
            Place(b, {-1.f + 2.f * static_cast<float>(i), 1.5f, 4});
            bosses.push_back(b);
        }
    });
    // Die has to come before AddForce, since a force moves the body only once the ragdoll is limp.
    fallen->Movement()->Die();
    fallen->Skin()->Gray();
    fallen->Movement()->AddForce({-220, 0, -120});
    // Both bosses are built by the same rule and would look alike, so the second is switched by
    // hand to get both models in the picture.
    bosses[1]->defaultBoss->SetActive(false);
    bosses[1]->newBoss->SetActive(true);
    Shoot("characters_cast");
}

}  // namespace
}  // namespace fifteen::testing
