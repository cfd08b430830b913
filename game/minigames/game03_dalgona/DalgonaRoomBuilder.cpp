/*
 * Builds the surroundings of the play out of blocks and primitives, using the positions in
 * DalgonaLayout. The room, the contestants and the guard each hang under a root object of their
 * own, and the player's table and the contestants' tables come from the same Table helper.
 * Contestants and guard get a component that drives them later: Game3Character dresses a
 * contestant at its start, and EnemyController waits for the player's death. The billboard's
 * container matters to the caller, which hides it through the billboard's parent.
 */
#include "game/minigames/game03_dalgona/DalgonaRoomBuilder.h"

#include <string>

#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game03_dalgona/DalgonaCaseBuilder.h"
#include "game/minigames/game03_dalgona/DalgonaLayout.h"
#include "game/minigames/game03_dalgona/Game3Character.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"

namespace Game3 {

namespace {

using engine::Color;
using engine::Vector3;
namespace L = DalgonaLayout;

constexpr Color kFloor = Color::Hex(0x6FB3B8);
constexpr Color kFloorLine = Color::Hex(0x5A9CA1);
constexpr Color kWall = Color::Hex(0xF4C7A1);
constexpr Color kSkirting = Color::Hex(0xE07A5F);
constexpr Color kWood = Color::Hex(0xB7814D);
constexpr Color kWoodDark = Color::Hex(0x8C5E34);
constexpr Color kLids[] = {Color::Hex(0xF0437E), Color::Hex(0x15B8A6), Color::Hex(0xFFC93C),
                           Color::Hex(0x3D8BFD)};

// The given position is the point on the floor under the table's middle; the height comes from
// kTableTop. The 0.12 thick slab is centred 0.06 below 0.9, so its upper face is exactly at 0.9,
// and the legs fill the remaining 0.78. Each leg stands 0.15 in from the edges, measured to its
// centre.
void Table(const std::string& name, engine::Transform* parent, Vector3 at, float half) {
    engine::Transform* table = engine::GameObject::Create(name, parent)->transform();
    table->SetLocalPosition(at);
    const float top = DalgonaTuning::kTableTop;
    SceneProps::Block("Top", table, {0, top - 0.06f, 0}, {2 * half, 0.12f, 2 * half}, kWood);
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            SceneProps::Block("Leg", table, {x * (half - 0.15f), (top - 0.12f) * 0.5f, z * (half - 0.15f)},
                              {0.14f, top - 0.12f, 0.14f}, kWoodDark);
}

}  // namespace

void DalgonaRoomBuilder::BuildRoom(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.66f, 0.62f, 0.6f, 1.f),
                              .shadowDistance = 30.f,
                              .sunEuler = {58, -30, 0},
                              .sunIntensity = 0.7f});

    engine::Transform* room = engine::GameObject::Create("Room", scene)->transform();
    const float w = L::kRoomHalfWidth, d = L::kRoomHalfDepth, h = L::kWallHeight;
    // The slab's upper face is at y = 0, the level on which tables and characters stand.
    SceneProps::Block("Floor", room, {0, -0.05f, 0}, {2 * w, 0.1f, 2 * d}, kFloor);
    // Tile joints.
    for (int i = -4; i <= 4; ++i)
        SceneProps::Block("Joint", room, {static_cast<float>(i) * 2.f, 0.002f, 0}, {0.05f, 0.004f, 2 * d},
                          kFloorLine);
    // These joints lie 1 mm higher than the ones running the other way, so that their top faces do
    // not coincide where they cross.
    for (int i = -6; i <= 6; ++i)
        SceneProps::Block("Joint", room, {0, 0.003f, static_cast<float>(i) * 2.f}, {2 * w, 0.004f, 0.05f},
                          kFloorLine);
    // Each wall is 0.2 thick and centred 0.1 beyond the room's edge, so its inner face falls
    // exactly on the half width or half depth.
    SceneProps::Block("WallBack", room, {0, h * 0.5f, d + 0.1f}, {2 * w, h, 0.2f}, kWall);
    SceneProps::Block("WallFront", room, {0, h * 0.5f, -d - 0.1f}, {2 * w, h, 0.2f}, kWall);
    SceneProps::Block("WallLeft", room, {-w - 0.1f, h * 0.5f, 0}, {0.2f, h, 2 * d}, kWall);
    SceneProps::Block("WallRight", room, {w + 0.1f, h * 0.5f, 0}, {0.2f, h, 2 * d}, kWall);
    // The skirting is 0.08 thick and centred 0.02 inside the wall's face, so it stands out 0.06
    // and sinks 0.02 into the wall, which leaves no gap between them.
    SceneProps::Block("SkirtBack", room, {0, 0.3f, d - 0.02f}, {2 * w, 0.6f, 0.08f}, kSkirting);
    SceneProps::Block("SkirtFront", room, {0, 0.3f, -d + 0.02f}, {2 * w, 0.6f, 0.08f}, kSkirting);
    SceneProps::Block("SkirtLeft", room, {-w + 0.02f, 0.3f, 0}, {0.08f, 0.6f, 2 * d}, kSkirting);
    SceneProps::Block("SkirtRight", room, {w - 0.02f, 0.3f, 0}, {0.08f, 0.6f, 2 * d}, kSkirting);
    // A ceiling with round lamps, lit evenly; it casts no shadow on the room.
    engine::GameObject* ceiling = SceneProps::Prop(
        "Ceiling", room, engine::Primitives::Cube(), SceneProps::Paint(Color::Hex(0xF3D9C0), true),
        {0, h + 0.1f, 0}, {0, 0, 0}, {2 * w + 0.4f, 0.2f, 2 * d + 0.4f});
    // The ceiling lies between the sun and the room, so with shadows on it would darken everything
    // below.
    ceiling->GetComponent<engine::MeshRenderer>()->castShadows = false;
    // One paint is made before the loop and shared by all fifteen lamps.
    const auto lampPaint = SceneProps::Paint(Color::Hex(0xFFF6DA), true);
    for (int i = -2; i <= 2; ++i)
        for (float x : {-4.f, 0.f, 4.f}) {
            // The ceiling's underside is at h and a lamp is 0.06 high, so centring it at h - 0.03
            // makes it hang flush from the ceiling.
            engine::GameObject* lamp =
                SceneProps::Prop("Lamp", room, engine::Primitives::Cylinder(0.55f, 0.06f, 24), lampPaint,
                                 {x, h - 0.03f, static_cast<float>(i) * 5.f});
            lamp->GetComponent<engine::MeshRenderer>()->castShadows = false;
        }
    // Tall windows along the side walls and a string of pennants across the far wall.
    for (float side : {-1.f, 1.f})
        for (int i = -2; i <= 2; ++i) {
            const float z = static_cast<float>(i) * 5.f;
            // The frame stands out 0.06 from the wall. The pane reaches from 0.05 to 0.09, so it
            // overlaps the frame by 1 cm and shows in front of it, and being 0.3 smaller each way
            // it leaves a border of 0.15.
            SceneProps::Block("WindowFrame", room, {side * (w - 0.03f), 3.1f, z}, {0.06f, 2.6f, 1.7f},
                              Color::White());
            SceneProps::Block("Window", room, {side * (w - 0.07f), 3.1f, z}, {0.04f, 2.3f, 1.4f},
                              Color::Hex(0xA8DDF0));
        }
    const Color pennants[] = {Color::Hex(0xF0437E), Color::Hex(0xFFC93C), Color::Hex(0x15B8A6),
                              Color::Hex(0x3D8BFD)};
    SceneProps::Block("String", room, {0, 4.95f, d - 0.06f}, {2 * w, 0.03f, 0.02f}, Color::Hex(0x1F2430));
    for (int i = 0; i < 17; ++i) {
        // Seventeen pennants have sixteen gaps between them. With w = 9 they run from -8.4 to 8.4
        // in steps of 16.8 / 16 = 1.05, which keeps the end ones 0.6 from the side walls.
        const float x = -w + 0.6f + static_cast<float>(i) * ((2 * w - 1.2f) / 16.f);
        // Half a turn about x makes the cone's point hang down.
        SceneProps::Prop("Pennant", room, engine::Primitives::Cone(0.22f, 0.5f, 3), pennants[i % 4],
                         {x, 4.95f, d - 0.1f}, {180, 0, 0});
    }
}

engine::Transform* DalgonaRoomBuilder::BuildTable(engine::Scene& scene) {
    engine::Transform* table = engine::GameObject::Create("PlayerTable", scene)->transform();
    // The y of kTableMiddle is already the height of the table top. Table adds that height itself,
    // so passing it on would raise the table twice.
    Table("Table", table, {L::kTableMiddle.x, 0, L::kTableMiddle.z}, L::kTableHalf);
    return table;
}

void DalgonaRoomBuilder::BuildContestants(engine::Scene& scene) {
    engine::Transform* root = engine::GameObject::Create("Contestants", scene)->transform();
    int i = 0;
    for (const Vector3& at : L::kContestantTables) {
        // The counter goes up before it is used, so names start at 1 and the first table takes the
        // second lid colour; the fourth one, with 4 % 4 = 0, takes the first.
        const std::string n = std::to_string(++i);
        Table("Table" + n, root, at, 0.7f);
        DalgonaCaseBuilder::BuildDecor("Tin" + n, root, at + Vector3{0, DalgonaTuning::kTableTop + 0.13f, 0},
                                       kLids[i % 4], 0.55f);
        Plinkar::Character* c =
            Plinkar::CharacterBuilder::Build(root, {.name = "Contestant" + n, .skin = -1, .ragdoll = false});
        // The table reaches 0.7 from its middle, so at 0.95 the contestant stands a quarter of a
        // metre behind its edge.
        c->transform()->SetLocalPosition(at + Vector3{0, 0, -0.95f});
        c->gameObject()->AddComponent<Game3Character>()->character = c;
    }
}

EnemyController* DalgonaRoomBuilder::BuildGuard(engine::Scene& scene) {
    Plinkar::Soldier* soldier =
        Plinkar::SoldierBuilder::Build(engine::GameObject::Create("Guards", scene)->transform(),
                                       {.name = "Guard",
                                        .mark = Plinkar::SoldierSkin::SkinType::Triangle,
                                        .tool = Plinkar::SoldierHandTools::ToolsType::Gun,
                                        .ragdoll = false});
    soldier->transform()->SetPosition(L::kGuard);
    // The turn depends on where the guard stands, so it has to come after the position is set.
    soldier->transform()->LookAt(L::kPlayer);
    // The soldier can be set after the component is added, because OnEnable only subscribes and
    // the soldier is first read in GameLose.
    auto* guard = soldier->gameObject()->AddComponent<EnemyController>();
    guard->soldier = soldier;
    return guard;
}

NativeAdsBillboard* DalgonaRoomBuilder::BuildNativeAdsContainer(engine::Scene& scene) {
    // The caller reaches this object as the billboard's parent, so the billboard must stay its
    // direct child.
    engine::GameObject* container = engine::GameObject::Create("NativeAdsContainer", scene);
    return NativeAdsTemplates::BuildBillboard(container->transform(), {0, 3.3f, L::kRoomHalfDepth - 0.08f},
                                              {3.2f, 1.7f});
}

}  // namespace Game3
