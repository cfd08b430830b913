/*
 * Builds the playing field from boxes: lawn, ground with a pit, kerb, painted marks and the
 * trigger inside the pit. The sizes come from MarblesTuning, so moving or resizing the pit there
 * shifts the slabs, the ring, the trigger and the returned mark together. The ground is made of
 * separate slabs because a box cannot have a hole in it. BuildYard returns the mark over the pit
 * and the bounds of the yard for the scene to use.
 */
#include "game/minigames/game04_marbles/YardBuilder.h"

#include <string>

#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game04_marbles/MarblesTuning.h"

namespace Game4 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = MarblesTuning;

constexpr Color kDirt = Color::Hex(0xC99A62);
constexpr Color kDirtDark = Color::Hex(0x7A5532);
constexpr Color kLawn = Color::Hex(0x6DBE5A);
constexpr Color kKerb = Color::Hex(0xF4EDE1);
constexpr Color kLine = Color::Hex(0xFFFFFF);
constexpr Color kRing = Color::Hex(0xF2364B);

// A solid block of the yard, tagged as the ground balls drop on.
GameObject* Solid(const std::string& name, Transform* parent, Vector3 lo, Vector3 hi, Color color,
                  const char* tag) {
    // Takes two opposite corners, lo below hi on each axis, and turns them into a centre and a
    // size. GroundLeft, from (-3, -0.4, -2.2) to (-0.36, 0, 9), gets centre (-1.68, -0.2, 3.4) and
    // size (2.64, 0.4, 11.2).
    GameObject* go = SceneProps::Block(name, parent, (lo + hi) * 0.5f, hi - lo, color);
    go->AddComponent<engine::BoxCollider>();
    // The kerb passes null and stays untagged, so it is solid but does not count as ground.
    if (tag) go->SetTag(tag);
    return go;
}

void BuildGround(Transform* yard) {
    const float w = T::kYardHalfWidth, h = T::kPitHalfSize, base = -T::kGroundThickness;
    const Vector3 hole = T::kHole;
    // Four slabs round the pit.
    Solid("GroundLeft", yard, {-w, base, T::kYardBack}, {hole.x - h, 0, T::kYardFront}, kDirt, Tag::Ground);
    // The left and right slabs run the full length of the yard; the near and far ones fill the
    // strip between them, before z 4.84 and after z 5.56. That leaves a square opening 0.72 wide,
    // with the slabs' sides as the pit's walls.
    Solid("GroundRight", yard, {hole.x + h, base, T::kYardBack}, {w, 0, T::kYardFront}, kDirt, Tag::Ground);
    Solid("GroundNear", yard, {hole.x - h, base, T::kYardBack}, {hole.x + h, 0, hole.z - h}, kDirt,
          Tag::Ground);
    Solid("GroundFar", yard, {hole.x - h, base, hole.z + h}, {hole.x + h, 0, T::kYardFront}, kDirt,
          Tag::Ground);
    // The floor shares the slabs' underside at -0.4 and rises to -0.3, so the pit is closed below
    // and 0.3 deep.
    Solid("PitFloor", yard, {hole.x - h, base, hole.z - h}, {hole.x + h, -T::kPitDepth, hole.z + h},
          kDirtDark, Tag::Ground);
}

// The kerb stops a rolling ball; a thrown one may fly over it and out of the yard.
void BuildKerb(Transform* yard) {
    const float w = T::kYardHalfWidth, t = T::kKerbThickness, top = T::kKerbHeight;
    // The side kerbs run one thickness past both ends and so fill the corners; the back and far
    // ones fit between them without overlapping. The bottom at -0.05 lies just under the lawn's
    // top at -0.03, which leaves no gap beneath the kerb.
    Solid("KerbLeft", yard, {-w - t, -0.05f, T::kYardBack - t}, {-w, top, T::kYardFront + t}, kKerb, nullptr);
    Solid("KerbRight", yard, {w, -0.05f, T::kYardBack - t}, {w + t, top, T::kYardFront + t}, kKerb, nullptr);
    Solid("KerbBack", yard, {-w, -0.05f, T::kYardBack - t}, {w, top, T::kYardBack}, kKerb, nullptr);
    Solid("KerbFar", yard, {-w, -0.05f, T::kYardFront}, {w, top, T::kYardFront + t}, kKerb, nullptr);
}

// Painted marks: the throw line, and a red ring round the pit that catches the eye from the line.
void BuildMarks(Transform* yard) {
    // The marks are thin blocks from -0.001 to 0.009 in height, just proud of the ground so the
    // two surfaces do not flicker. They are made without Solid, which is what adds a collider
    // here.
    SceneProps::Block("ThrowLine", yard, {0, 0.004f, T::kPlayerBall.z - 0.25f},
                      {2 * T::kYardHalfWidth, 0.01f, 0.06f}, kLine)
        ->GetComponent<engine::MeshRenderer>()
        ->castShadows = false;
    const float h = T::kPitHalfSize;
    // Offsets are from the pit's centre. Each bar is 0.12 wide and centred 0.06 outside the edge,
    // so its inner side is flush with the opening. The near and far bars are 0.96 long and cover
    // the corners; the side bars are 0.72 and fit between.
    for (auto [name, at, size] :
         {std::tuple{"RingNear", Vector3{0, 0, -h - 0.06f}, Vector3{2 * h + 0.24f, 0.01f, 0.12f}},
          std::tuple{"RingFar", Vector3{0, 0, h + 0.06f}, Vector3{2 * h + 0.24f, 0.01f, 0.12f}},
          std::tuple{"RingLeft", Vector3{-h - 0.06f, 0, 0}, Vector3{0.12f, 0.01f, 2 * h}},
          std::tuple{"RingRight", Vector3{h + 0.06f, 0, 0}, Vector3{0.12f, 0.01f, 2 * h}}}) {
        auto* mark = SceneProps::Block(name, yard, T::kHole + at + Vector3{0, 0.004f, 0}, size, kRing);
        mark->GetComponent<engine::MeshRenderer>()->castShadows = false;
    }
}

void BuildHole(Transform* yard) {
    GameObject* hole = GameObject::Create("Hole", yard);
    hole->SetTag(Tag::Hole);
    const float h = T::kPitHalfSize, bottom = -T::kPitDepth;
    // From the floor at -0.3 to the top at -0.06, the box is 0.24 high with its centre at -0.18. A
    // ball rolling on the ground stays above it and touches it only after sinking 0.06 into the
    // pit.
    hole->transform()->SetPosition({T::kHole.x, (bottom + T::kTriggerTop) * 0.5f, T::kHole.z});
    auto* trigger = hole->AddComponent<engine::BoxCollider>();
    trigger->SetSize({2 * h, T::kTriggerTop - bottom, 2 * h});
    // As a trigger it reports the ball without stopping it; the pit floor below is what holds it.
    trigger->SetTrigger(true);
}

void BuildLawn(engine::Scene& scene) {
    auto* lawn = GameObject::Create("Lawn", scene)->transform();
    // Round the yard, never under it: the pit must stay open.
    const float w = T::kYardHalfWidth + T::kKerbThickness, back = T::kYardBack - T::kKerbThickness,
                front = T::kYardFront + T::kKerbThickness;
    // Four pieces again, laid out like the ground slabs but around the outside of the kerb. Their
    // top is 0.03 lower than the yard's ground.
    Solid("GrassLeft", lawn, {-40, -1.f, -30}, {-w, -0.03f, 50}, kLawn, Tag::Ground);
    Solid("GrassRight", lawn, {w, -1.f, -30}, {40, -0.03f, 50}, kLawn, Tag::Ground);
    Solid("GrassBack", lawn, {-w, -1.f, -30}, {w, -0.03f, back}, kLawn, Tag::Ground);
    Solid("GrassFar", lawn, {-w, -1.f, front}, {w, -0.03f, 50}, kLawn, Tag::Ground);
    // Hedges round the playground.
    const Color hedge = Color::Hex(0x3E8E45);
    // Nine bushes from x -8 to 8 in a row across the far end at z 14.
    for (int i = 0; i < 9; ++i) {
        const float x = -8.f + 2.f * static_cast<float>(i);
        SceneProps::Prop("Bush", lawn, engine::Primitives::Sphere(0.5f, 16, 10), hedge, {x, 0.5f, 14.f},
                         {0, 0, 0}, {2.2f, 1.6f, 1.6f});
    }
    // Six bushes down either side, from z -3 to 13, outside the kerb.
    for (float x : {-6.5f, 6.5f})
        for (int i = 0; i < 6; ++i)
            SceneProps::Prop("Bush", lawn, engine::Primitives::Sphere(0.5f, 16, 10), hedge,
                             {x, 0.5f, -3.f + 3.2f * static_cast<float>(i)}, {0, 0, 0}, {1.6f, 1.4f, 2.6f});
}

}  // namespace

YardParts BuildYard(engine::Scene& scene) {
    BuildLawn(scene);
    auto* yard = GameObject::Create("Yard", scene)->transform();
    BuildGround(yard);
    BuildKerb(yard);
    BuildMarks(yard);
    YardParts parts;
    BuildHole(yard);
    // Where the controller lays out pre-placed balls from: a ball half a unit below it rests on the
    // pit's floor.
    auto* mark = GameObject::Create("PosHole", yard)->transform();
    // The height comes to 0.29. Half a unit lower is -0.21, which is the floor at -0.3 plus the
    // ball's radius of 0.09.
    mark->SetPosition({T::kHole.x, T::kBallRadius - T::kPitDepth + 0.5f, T::kHole.z});
    parts.hole = mark;
    // The sides follow the inner faces of the kerb. The box starts at -1, below the pit floor, so
    // a ball in the pit is inside it, and reaches up to 40 to take in high throws.
    parts.yard = engine::Bounds::FromMinMax({-T::kYardHalfWidth, -1.f, T::kYardBack},
                                            {T::kYardHalfWidth, 40.f, T::kYardFront});
    return parts;
}

}  // namespace Game4
