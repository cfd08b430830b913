/*
 * Stages the whole Tukkan set in one scene: a camera, a sun and a ground block, then ten players
 * from the kLooks table, four guards and the coffin room. Everything but the camera and the sun
 * hangs under one "Showcase" root, so positions are local to it. RegisterShowcaseScene only ties
 * the builder to its scene name; the objects are made when BuildShowcaseScene runs.
 */
#include "game/core/scenes/MainCamera.h"
#include "game/shell/tukkan/TukkanShowcaseScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "game/core/scenes/SceneProps.h"
#include "game/shell/tukkan/TukkanBuilder.h"

namespace Tukkan {
namespace {

using Tools = CharacterHandTools::ToolsType;

struct Look {
    int suit, number, face, mask, hat;
    Tools tool;
};

// Two rows of suited players, each in its own look.
constexpr Look kLooks[] = {
    {0, 0, 5, 0, 0, Tools::None},     {1, 12, 0, 1, 0, Tools::Batana},   {2, 25, 9, 0, 3, Tools::Knife},
    {3, 40, 7, 2, 0, Tools::None},    {4, 55, 3, 0, 8, Tools::Sword4},   {5, 7, 10, 4, 0, Tools::WoodenSword},
    {6, 33, 11, 0, 14, Tools::Paper}, {7, 50, 1, 3, 0, Tools::Sword11},  {0, 18, 12, 0, 22, Tools::None},
    {2, 3, 4, 8, 0, Tools::Sword1},
};

}  // namespace

void BuildShowcaseScene(engine::Scene& scene) {
    engine::Camera* camera = MainCamera::Create(scene, {engine::Color::Hex(0x9ED8F0), 50.f, 1000.f},
                                                MainCamera::View::WholeScreen);
    auto* cam = camera->gameObject();
    cam->transform()->SetPosition({0, 3.4f, -8.6f});
    cam->transform()->SetEulerAngles({14, 0, 0});
    SceneProps::Sun(scene, {48, -25, 0}, 1.f);

    auto* root = engine::GameObject::Create("Showcase", scene);
    engine::Transform* t = root->transform();
    // The block is 0.1 thick and centred at -0.05, so its top lies at height 0, where the figures
    // are placed.
    SceneProps::Block("Ground", t, {0, -0.05f, 2}, {14, 0.1f, 14}, engine::Color::Hex(0xE8D6B0));

    // The 10 must match the length of kLooks, and five to a row gives two rows: i = 7 is row 1,
    // column 2, at x = 0, z = -1.2.
    for (int i = 0; i < 10; ++i) {
        const Look& l = kLooks[i];
        const int row = i / 5, col = i % 5;
        Character* c = TukkanBuilder::BuildCharacter(
            t, {"Suited" + std::to_string(i + 1), l.suit, l.number, l.face, l.mask, l.hat, l.tool});
        c->transform()->SetLocalPosition({-2.6f + 1.3f * static_cast<float>(col), 0, -3.2f + 2.f * static_cast<float>(row)});
        c->transform()->SetLocalEulerAngles({0, 180, 0});
        // Idle animations run from 1 to 6 and start over, so i = 6 plays number 1 again.
        c->Movement()->IdleAnim(1 + i % 6);
    }
    for (int i = 0; i < 4; ++i) {
        Soldier* guard = TukkanBuilder::BuildSoldier(t, {"Guard" + std::to_string(i + 1), i});
        // Guards 0 and 1 stand at x = -5.4, guards 2 and 3 at 5.4; each pair is 1.6 apart in
        // depth.
        guard->transform()->SetLocalPosition({-5.4f + (i < 2 ? 0.f : 10.8f), 0, -2.4f + 1.6f * static_cast<float>(i % 2)});
        guard->transform()->SetLocalEulerAngles({0, i < 2 ? 150.f : 210.f, 0});
    }
    CoffinRoom* room = TukkanBuilder::BuildCoffinRoom(t);
    room->transform()->SetLocalPosition({0, 0, 4.5f});
}

void RegisterShowcaseScene() { engine::SceneTable::RegisterNamed(kShowcaseSceneName, BuildShowcaseScene); }

}  // namespace Tukkan
