/*
 * Builds the yard twice over from the same measures: as visible blocks and as the triangles the
 * navigation surface works from. The floor enters the surface as one flat walkable quad. Each wall
 * and cover goes through the block lambda, which creates it with a collider and appends that
 * collider's triangles to shared buffers. Those buffers are handed over in one go after the last
 * cover, so a new obstacle must be made through block before that point.
 */
#include "game/minigames/game14_hideandseek/YardBuilder.h"

#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game14_hideandseek/HideAndSeekTuning.h"

namespace Game14 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using T = HideAndSeekTuning;

constexpr Color kFloor = Color::Hex(0xC9B58E);
constexpr Color kGround = Color::Hex(0x5E8F4A);
constexpr Color kPath = Color::Hex(0xBBA57C);
constexpr Color kWall = Color::Hex(0x3FA7A0);
constexpr Color kCrate = Color::Hex(0xE0913F);
constexpr Color kCrateTop = Color::Hex(0xF2B25E);
constexpr Color kScreen = Color::Hex(0xE95A7B);

// The collider added here is what Build reads the obstacle's triangles from, so a block made
// without this helper would not cut the mesh.
GameObject* Solid(const std::string& name, engine::Transform* parent, Vector3 at, Vector3 size, Color color) {
    GameObject* go = SceneProps::Block(name, parent, at, size, color);
    go->SetLayer(kObstacleLayer);
    go->AddComponent<engine::BoxCollider>();
    return go;
}

}  // namespace

const std::vector<Cover>& YardBuilder::Covers() {
    // Built once and kept for the whole run, so the returned reference stays valid. Each centre
    // sits at 0.8, half the height of 1.6, which puts the base on the floor at 0.
    static const std::vector<Cover> covers = {
        {{-6.f, 0.8f, -6.f}, {2.4f, 1.6f, 2.4f}},  {{6.f, 0.8f, -6.f}, {2.4f, 1.6f, 2.4f}},
        {{-2.8f, 0.8f, -1.5f}, {3.2f, 1.6f, 1.f}}, {{2.8f, 0.8f, -1.5f}, {3.2f, 1.6f, 1.f}},
        {{-6.5f, 0.8f, 3.f}, {2.f, 1.6f, 3.f}},    {{6.5f, 0.8f, 3.f}, {2.f, 1.6f, 3.f}},
        {{0.f, 0.8f, 3.5f}, {2.4f, 1.6f, 2.4f}},   {{-3.5f, 0.8f, 8.5f}, {2.4f, 1.6f, 1.f}},
        {{3.5f, 0.8f, 8.5f}, {2.4f, 1.6f, 1.f}},   {{0.f, 0.8f, -8.5f}, {1.f, 1.6f, 1.f}},
    };
    return covers;
}

void YardBuilder::NameLayers() {
    engine::Layers::SetName(kHiderLayer, "Hider");
    engine::Layers::SetName(kBotLayer, "Bot");
    engine::Layers::SetName(kObstacleLayer, "Obstacle");
}

engine::Transform* YardBuilder::Build(engine::Scene& scene) {
    auto* yardGo = GameObject::Create("Yard", scene);
    auto* yard = yardGo->transform();
    const float w = T::kHalfWidth, d = T::kHalfDepth;
    // The ground's top is at -0.35 + 0.25 = -0.1 and the floor's at -0.25 + 0.25 = 0, so the two
    // surfaces do not flicker through each other.
    SceneProps::Block("Ground", yard, {0, -0.35f, 0}, {2 * w + 40, 0.5f, 2 * d + 40}, kGround);
    GameObject* floor =
        SceneProps::Block("Floor", yard, {0, -0.25f, 0}, {2 * w + 1.6f, 0.5f, 2 * d + 1.6f}, kFloor);
    floor->AddComponent<engine::BoxCollider>();
    // Seven stripes from x = -9 to 9, three apart, each rising 0.008 above the floor so that it
    // shows.
    for (int i = -3; i <= 3; ++i)
        SceneProps::Block("Stripe", yard, {i * 3.f, 0.004f, 0}, {0.25f, 0.008f, 2 * d}, kPath);

    auto* surface = yardGo->AddComponent<engine::NavMeshSurface>();
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = T::kAgentRadius;
    settings.agentHeight = 1.8f;
    surface->SetSettings(settings);
    // The floor is walked on but needs no collider: nothing falls and the view's rays skim over it.
    surface->SetUseColliders(false);
    // The quad runs 1 past the half sizes, beyond the walls' outer faces at 0.8, so the walls cut
    // it rather than its own edge. Both triangles wind the same way and share the diagonal from 0
    // to 2.
    surface->AddMesh({{-w - 1, 0, -d - 1}, {-w - 1, 0, d + 1}, {w + 1, 0, d + 1}, {w + 1, 0, -d - 1}},
                     {0, 1, 2, 0, 2, 3});
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    auto block = [&](const std::string& name, Vector3 at, Vector3 size, Color color) {
        GameObject* go = Solid(name, yard, at, size, color);
        go->GetComponent<engine::BoxCollider>()->AppendWorldTriangles(vertices, indices);
        return go;
    };
    const float h = T::kWallHeight;
    for (float side : {-1.f, 1.f}) {
        // A centre at w + 0.4 with thickness 0.8 puts the inner face exactly at w. These walls are
        // 1.6 longer to fill the corners, and the WallZ pair fits between them.
        block("WallX", {side * (w + 0.4f), h * 0.5f, 0}, {0.8f, h, 2 * d + 1.6f}, kWall);
        block("WallZ", {0, h * 0.5f, side * (d + 0.4f)}, {2 * w, h, 0.8f}, kWall);
    }
    int n = 0;
    for (const Cover& c : Covers()) {
        // Both sides must exceed 1.5: 2.4 by 2.4 is a crate with a lid, 3.2 by 1 is a screen. The
        // lid bypasses block, so it adds no triangles.
        const bool crate = c.size.x > 1.5f && c.size.z > 1.5f;
        GameObject* go = block("Cover" + std::to_string(n++), c.at, c.size, crate ? kCrate : kScreen);
        if (crate)
            SceneProps::Block("Lid", go->transform()->parent(), c.at + Vector3{0, c.size.y * 0.5f + 0.02f, 0},
                              {c.size.x - 0.3f, 0.04f, c.size.z - 0.3f}, kCrateTop);
    }
    // The walls and cover only block: nothing walks on their tops.
    surface->AddMesh(std::move(vertices), std::move(indices), false);
    return yard;
}

}  // namespace Game14
