/*
 * Builds a map scene from a WallMap record: brick panels, stones, height labels and the finish,
 * all measured from the map's top. Panels and stones go through Surface, which gives them the
 * collider, layer and tag that StickTarget's ray works with, while trim is made of bare blocks.
 * The finish supplies the trigger that PlayerControl answers with RollToWin and the landing point
 * it jumps to. The wall's face at z = 0 is the common reference for depth, and negative z is the
 * climber's side.
 */
#include "game/minigames/game11_wallclimb/WallMapBuilder.h"

#include <cmath>

#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/TextMesh.h"
#include "engine/mesh/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game11_wallclimb/Level.h"
#include "game/minigames/game11_wallclimb/TextCounter.h"
#include "game/minigames/game11_wallclimb/WallClimbTuning.h"

namespace Game11 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using T = WallClimbTuning;

constexpr Color kBrickA = Color::Hex(0xE8CDA2);
constexpr Color kBrickB = Color::Hex(0xDDBE90);
constexpr Color kBrickC = Color::Hex(0xE2C699);
constexpr Color kMortar = Color::Hex(0xC9A87A);
constexpr Color kStone = Color::Hex(0x5A6478);
constexpr Color kStoneEdge = Color::Hex(0x3E4656);
constexpr Color kDanger = Color::Hex(0xD63C3C);
constexpr Color kLedge = Color::Hex(0x9C7B55);
constexpr Color kFlag = Color::Hex(0x2ECC71);
constexpr Color kLabel = Color::Hex(0x6B4F33);

constexpr float kPanelHeight = 3.f;
// The wall goes on below height 0, into the haze.
constexpr float kBottom = -15.f;

// Two courses of bricks, 2 m across and 1 m up per tile, in slightly different shades.
engine::MaterialPtr BrickMaterial() {
    auto texture = engine::Texture::Create(32, 16, "Bricks");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool lower = y < 8;
            const int joint = lower ? 0 : 16;
            // Mortar fills the bottom row of each course and one column, 0 in the lower course and
            // 16 in the upper, so the joints are staggered. Pixel (16, 12) is mortar; pixel (20,
            // 3) is brick 1 and takes kBrickB.
            const bool mortar = y % 8 == 0 || x == joint;
            const int brick = lower ? (x < 16 ? 0 : 1) : (x < 16 ? 2 : 0);
            const Color shade = brick == 0 ? kBrickA : brick == 1 ? kBrickB : kBrickC;
            texture->SetPixel(x, y, mortar ? kMortar : shade);
        }
    texture->Apply();
    auto material = engine::Material::Create("Bricks", Color::White());
    material->SetMainTexture(texture);
    // 14 / 2 = 7 repeats across a panel and 3 up its 3 m keep a tile at 2 m by 1 m; a change to
    // the panel size must go through these values.
    material->SetTextureScale("_BaseMap", {T::kWallWidth / 2.f, kPanelHeight});
    return material;
}

// A solid piece the marker's ray sees, carrying its tag.
GameObject* Surface(const std::string& name, Transform* parent, Vector3 centre, Vector3 size, Color color,
                    const char* tag) {
    GameObject* go = Block(name, parent, centre, size, color);
    // StickTarget needs all three: a collider for the ray to hit, a layer its mask lets through
    // and a tag to judge the surface by.
    go->SetTag(tag);
    go->SetLayer(T::kWallLayer);
    go->AddComponent<engine::BoxCollider>();
    return go;
}

void BuildWall(Transform* root, float top) {
    auto* wall = GameObject::Create("Wall", root)->transform();
    const engine::MaterialPtr bricks = BrickMaterial();
    // Whole panels, the top one ending at the top (the maps' heights are whole metres).
    for (float y = top - kPanelHeight; y > kBottom - kPanelHeight; y -= kPanelHeight) {
        // y is the panel's bottom edge. For a top of 30 it runs from 27 down to -15, which makes
        // 15 panels. The centre lies at z = 0.5 with a depth of 1, so the front face falls exactly
        // on z = 0.
        GameObject* panel = Surface("Panel", wall, {0, y + kPanelHeight * 0.5f, 0.5f},
                                    {T::kWallWidth, kPanelHeight, 1.f}, kBrickA, Tag::Wall);
        panel->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(bricks);
    }
    // Below height 0 the climb is lost: the wall is painted red there.
    Block("Danger", wall, {0, -0.3f, -0.01f}, {T::kWallWidth, 0.6f, 0.02f}, kDanger);
    // The ledge's upper face is at top + 0.4, the height BuildFinish gives the landing point; move
    // both together.
    Block("Ledge", wall, {0, top + 0.2f, 1.5f}, {T::kWallWidth, 0.4f, 3.f}, kLedge);
    Block("FlagPole", wall, {2.2f, top + 1.6f, 1.f}, {0.08f, 2.4f, 0.08f}, kLedge);
    Block("Flag", wall, {2.65f, top + 2.45f, 1.f}, {0.9f, 0.6f, 0.04f}, kFlag);
}

void BuildStones(Transform* root, const WallMap& map) {
    auto* stones = GameObject::Create("Stones", root)->transform();
    for (const StonePlate& s : map.stones) {
        // The record holds the bottom edge and the block wants its centre: y = 7 with height 1.5
        // gives 7.75. In depth the stone fills z from -0.25 to 0, so the marker's ray meets it
        // before the wall.
        const Vector3 centre{s.x, s.y + s.height * 0.5f, -T::kStoneDepth * 0.5f};
        Surface("Stone", stones, centre, {s.width, s.height, T::kStoneDepth}, kStone, Tag::Stone);
        // A dark strip along the lowest 0.12 m, set just in front of the stone's face so the two
        // surfaces do not coincide.
        Block("Edge", stones, {s.x, s.y + 0.06f, -T::kStoneDepth - 0.01f}, {s.width, 0.12f, 0.02f},
              kStoneEdge);
    }
}

void BuildLabels(Transform* root, float top) {
    auto* go = GameObject::Create("TextCounter", root);
    // Slightly in front of the bricks, so the text is not buried in the wall's face.
    go->transform()->SetLocalPosition({0, 0, -0.02f});
    // Must stay the first child: TextCounter::Create keeps child 0 and destroys the others.
    auto* sample = GameObject::Create("Sample", go->transform());
    sample->transform()->SetLocalPosition({-2.1f, 0, 0});
    auto* text = sample->AddComponent<engine::TextMesh>("0-");
    text->fontSize = 60;
    text->characterSize = 0.1f;
    text->color = kLabel;
    text->bold = true;
    text->anchor = engine::TextMesh::Anchor::MiddleRight;
    sample->SetActive(false);
    auto* counter = go->AddComponent<TextCounter>();
    counter->_sample = sample;
    counter->_disPer100m = T::kLabelSpacing;
    // A top of 30 gives 30 / 6 = 5, so counting starts at 500 and the sixth label, "0-", lands at
    // 5 * 6 = 30, right at the top. A height that is no multiple of the spacing would put the zero
    // off the top.
    counter->_startDis = static_cast<int>(std::lround(top / T::kLabelSpacing)) * 100;
    // Comes last, because Create reads the sample, the spacing and the starting number set above.
    counter->Create();
}

void BuildFinish(engine::Scene& scene, Transform* root, float top) {
    auto* check = GameObject::Create("Check_Point", root);
    check->SetTag(Tag::Check_Point);
    check->transform()->SetPosition({0, top - 0.2f, -0.8f});
    auto* trigger = check->AddComponent<engine::BoxCollider>();
    // Centred at top - 0.2, the box reaches from top - 0.8 to top + 0.4 and from z = -1.6 to 0.
    // That covers both tuned depths of the climber, -0.35 against the wall and -0.9 in flight.
    trigger->SetSize({T::kWallWidth, 1.2f, 1.6f});
    trigger->SetTrigger(true);

    auto* roll = GameObject::Create("PosRoll", root)->transform();
    // On the ledge's upper face and 1 m behind the wall's front.
    roll->SetPosition({0, top + 0.4f, 1.f});
    GameObject::Create("Level", scene)->AddComponent<Level>()->_posRoll = roll;
}

}  // namespace

const std::vector<WallMap>& WallMaps() {
    // Heights are multiples of both the 3 m panel and the 6 m label spacing, which BuildWall and
    // BuildLabels rely on. Every stone spans x = 0, and the tallest, 2.5 m, is shorter than
    // kLongestFlight. Entries run y, height, x, width.
    static const std::vector<WallMap> maps{
        {"11_Climb_Map1",
         30.f,
         {{7.f, 1.5f, 0.3f, 3.f},
          {13.f, 2.f, -0.4f, 3.4f},
          {19.f, 1.5f, 0.5f, 3.f},
          {24.f, 2.f, -0.2f, 3.2f}}},
        {"11_Climb_Map2",
         36.f,
         {{6.f, 1.5f, 0.2f, 3.f},
          {10.f, 2.f, -0.5f, 3.4f},
          {14.5f, 1.5f, 0.4f, 2.8f},
          {18.f, 2.5f, 0.f, 3.6f},
          {23.f, 1.5f, -0.3f, 3.f},
          {27.f, 2.f, 0.4f, 3.2f},
          {31.f, 1.5f, -0.2f, 3.f}}},
        {"11_Climb_Map3",
         42.f,
         {{5.5f, 1.5f, 0.3f, 3.f},
          {9.f, 2.f, -0.4f, 3.2f},
          {12.5f, 2.5f, 0.2f, 3.6f},
          {16.5f, 1.5f, -0.3f, 3.f},
          {20.f, 2.5f, 0.4f, 3.4f},
          {24.f, 2.f, -0.2f, 3.f},
          {27.5f, 2.5f, 0.3f, 3.6f},
          {31.f, 2.f, -0.4f, 3.2f},
          {34.5f, 2.5f, 0.1f, 3.4f},
          {38.f, 1.5f, -0.3f, 3.f}}},
    };
    return maps;
}

void BuildWallMap(engine::Scene& scene, const WallMap& map) {
    auto* root = GameObject::Create("Map", scene)->transform();
    BuildWall(root, map.height);
    BuildStones(root, map);
    BuildLabels(root, map.height);
    BuildFinish(scene, root, map.height);
}

}  // namespace Game11
