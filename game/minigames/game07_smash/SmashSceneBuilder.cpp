/*
 * Builds the hole-smash scene in code from SmashTuning's values. BuildSmashScene checks the level
 * records first and throws before it creates anything if they do not fit the grid. It then makes
 * the light, camera, control, board, player and panels, and wires them together through the
 * control's public fields. Holes join _allHoles in the order they are built, and that order
 * decides which interval of a level each one gets.
 */
#include "game/minigames/game07_smash/SmashSceneBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game07_smash/Game7Control.h"
#include "game/minigames/game07_smash/PanelInGameBuilder.h"
#include "game/minigames/game07_smash/SmashTuning.h"

namespace Game7 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = SmashTuning;

constexpr Color kSky = Color::Hex(0x7FC8F8);
constexpr Color kBoard = Color::Hex(0x58A64A);
constexpr Color kBoardEdge = Color::Hex(0x4E9A41);
constexpr Color kFrame = Color::Hex(0xB5773B);
constexpr Color kPit = Color::Hex(0x1B1410);
constexpr Color kRim = Color::Hex(0x5B3A22);
constexpr Color kDoor = Color::Hex(0xF2A33A);
constexpr Color kFigure = Color::Hex(0x9A6BE0);
constexpr Color kBelly = Color::Hex(0xE7D8FF);
constexpr Color kHat = Color::Hex(0xFFD23F);
constexpr Color kTrack = Color::Hex(0x2B2F3A);
constexpr Color kFillBar = Color::Hex(0xFF5B5B);
constexpr Color kHammerHead = Color::Hex(0xE23B3B);
constexpr Color kHandle = Color::Hex(0x8A5A2B);

// A hole's object sits this high above the board, so its figure is out at local y -2 and hidden
// under the board at -5.
constexpr float kHoleHeight = 2.f;
// The doors, rim, tap box, time bar and hit ring are sized from this radius; the figure has its
// own fixed sizes.
constexpr float kPitRadius = 0.95f;
constexpr float kBoardTop = 0.f;

// Turns a world height into one local to a hole: the board's top at 0 becomes -2.
float Local(float worldY) {
    return worldY - kHoleHeight;
}

// Doors slide apart from the middle: each one's pivot is at the hole's centre and its slab beside it.
Transform* Door(const char* name, Transform* hole, float side) {
    auto* door = GameObject::Create(name, hole)->transform();
    door->SetLocalPosition({0, Local(kBoardTop + 0.06f), 0});
    // For side -1 the slab is centred at x -0.475 and spans -0.95 to 0, so the two slabs meet in
    // the middle when shut.
    Block("Slab", door, {side * kPitRadius * 0.5f, 0, 0}, {kPitRadius, 0.08f, 2.f * kPitRadius}, kDoor);
    return door;
}

Transform* Figure(Transform* hole) {
    auto* figure = GameObject::Create("Character", hole)->transform();
    // The parts are built upward from the feet at y 0 to a hat top near 2. Closed, the feet are at
    // world height -3 and the hat near -1, under the ground slab, whose underside is at -0.5.
    figure->SetLocalPosition({0, Hole::kClosedFigureY, 0});
    Prop("Body", figure, engine::Primitives::Capsule(0.55f, 1.8f, 20, 6), kFigure, {0, 0.9f, 0});
    // The belly and the face lie towards negative z, the side the camera looks from.
    Prop("Belly", figure, engine::Primitives::Sphere(0.42f, 16, 10), kBelly, {0, 0.75f, -0.28f}, {0, 0, 0},
         {1, 1.1f, 0.6f});
    for (float side : {-1.f, 1.f}) {
        Prop("Eye", figure, engine::Primitives::Sphere(0.14f, 12, 8), Color::White(),
             {side * 0.2f, 1.45f, -0.44f});
        Prop("Pupil", figure, engine::Primitives::Sphere(0.07f, 10, 6), kPit, {side * 0.2f, 1.46f, -0.56f});
    }
    Prop("Hat", figure, engine::Primitives::Sphere(0.5f, 16, 8), kHat, {0, 1.72f, 0}, {0, 0, 0},
         {1.1f, 0.55f, 1.1f});
    return figure;
}

Hole* BuildHole(Transform* board, int index, Vector3 at) {
    auto* go = GameObject::Create("Hole" + std::to_string(index + 1), board);
    // The player's tap ray is masked to this layer, so a hole on another one could not be hit.
    go->SetLayer(kHoleLayer);
    go->transform()->SetPosition({at.x, kHoleHeight, at.z});
    auto* hole = go->AddComponent<Hole>();
    hole->_timeHide = T::kTimeHide;
    auto* tap = go->AddComponent<engine::BoxCollider>();
    // The collider sits on the same object as the Hole, where TapAt looks for it. The box spans
    // world heights 0 to 1.2 and reaches 0.15 past the pit on each side. It is there while the
    // hole is shut too; TapAt tests IsOpen.
    tap->SetCenter({0, Local(kBoardTop + 0.6f), 0});
    tap->SetSize({2.f * kPitRadius + 0.3f, 1.2f, 2.f * kPitRadius + 0.3f});

    auto* t = go->transform();
    Prop("Rim", t, engine::Primitives::Ring(kPitRadius, kPitRadius + 0.25f, 32), kRim,
         {0, Local(kBoardTop + 0.012f), 0});
    // The pit's top lies at 0.015 and the doors' underside at 0.02, so shut doors cover it without
    // sharing a plane.
    Prop("Pit", t, engine::Primitives::Cylinder(kPitRadius, 0.02f, 32), kPit,
         {0, Local(kBoardTop + 0.005f), 0});
    hole->_leftDoor = Door("LeftDoor", t, -1.f);
    hole->_rightDoor = Door("RightDoor", t, 1.f);
    hole->_character = Figure(t);

    // The time left open, in front of the hole as the camera sees it.
    const float barZ = -(kPitRadius + 0.5f);
    Block("FillTrack", t, {0, Local(kBoardTop + 0.02f), barZ}, {2.f * kPitRadius + 0.1f, 0.03f, 0.26f},
          kTrack);
    auto* fill = GameObject::Create("Fill", t)->transform();
    fill->SetLocalPosition({0, Local(kBoardTop + 0.04f), barZ});
    // The bar is centred on the object that Hole scales along x, so it shrinks from both ends
    // towards its middle.
    Block("Bar", fill, {0, 0, 0}, {2.f * kPitRadius, 0.03f, 0.18f}, kFillBar);
    fill->SetLocalScale({0, 1, 1});
    hole->_fill = fill;

    auto* circle = Prop("Circle", t, engine::Primitives::Ring(kPitRadius * 0.8f, kPitRadius, 32),
                        Color::White(), {0, Local(kBoardTop + 0.5f), 0});
    // Zero scale hides the ring until Hole::Hit grows it.
    circle->transform()->SetLocalScale({0, 0, 0});
    hole->_circle = circle->transform();
    return hole;
}

HammerControl* BuildHammer(engine::Scene& scene) {
    auto* go = GameObject::Create("Hammer", scene);
    auto* hammer = go->AddComponent<HammerControl>();
    // The pivot is the hand's end of the handle; the head lies along -x, over the hole it strikes.
    auto* t = go->transform();
    // A cylinder 1.7 long, turned onto the x axis and centred at -0.85, reaches from the pivot to
    // -1.7, where the head begins to cover it.
    Prop("Handle", t, engine::Primitives::Cylinder(0.09f, 1.7f, 12), kHandle, {-0.85f, 0, 0}, {0, 0, 90});
    Prop("Head", t, engine::Primitives::Cylinder(0.36f, 0.95f, 20), kHammerHead, {-1.75f, 0, 0}, {90, 0, 0});
    Prop("Band", t, engine::Primitives::Cylinder(0.38f, 0.16f, 20), Color::White(), {-1.75f, 0, 0},
         {90, 0, 0});
    // The head lies on the -x side, so a negative turn about z raises it: the swing comes down
    // through 60 degrees and ends just below level.
    hammer->_startRot = {0, 0, -55};
    hammer->_endRot = {0, 0, 5};
    hammer->_time = T::kHammerSwing;
    hammer->_timeHide = T::kHammerHide;
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    // It must start inactive, because HammerControl::Hit returns at once while the object is
    // active.
    go->SetActive(false);
    return hammer;
}

void BuildBoard(engine::Scene& scene, Game7Control* control) {
    auto* board = GameObject::Create("Board", scene)->transform();
    // Half the distance between the outermost hole centres plus a margin: three columns 4 apart
    // would give 4 + 1.9 = 5.9.
    const float halfW = (T::kColumns - 1) * T::kSpacing * 0.5f + 1.9f;
    const float halfD = (T::kRows - 1) * T::kSpacing * 0.5f + 1.9f;
    Block("Ground", board, {0, -0.25f, 0}, {2 * halfW, 0.5f, 2 * halfD}, kBoard);
    Block("Under", board, {0, -3.5f, 0}, {2 * halfW + 1.6f, 6.f, 2 * halfD + 1.6f}, kBoardEdge);
    // A wooden frame round the board.
    for (float side : {-1.f, 1.f}) {
        // The side pieces are 1.6 longer than the ground is deep and so fill the corners; the
        // other two fit between them.
        Block("FrameX", board, {side * (halfW + 0.4f), 0.15f, 0}, {0.8f, 0.8f, 2 * halfD + 1.6f}, kFrame);
        Block("FrameZ", board, {0, 0.15f, side * (halfD + 0.4f)}, {2 * halfW, 0.8f, 0.8f}, kFrame);
    }
    int index = 0;
    for (int row = 0; row < T::kRows; ++row)
        for (int column = 0; column < T::kColumns; ++column) {
            // Centres the grid on the origin: three columns would get the factors -1, 0 and 1. Row
            // 0 has the greatest z, farthest from the camera.
            const float x = (static_cast<float>(column) - (T::kColumns - 1) * 0.5f) * T::kSpacing;
            const float z = ((T::kRows - 1) * 0.5f - static_cast<float>(row)) * T::kSpacing;
            control->_allHoles.emplace_back(BuildHole(board, index++, {x, 0, z}));
        }
}

void BuildCamera() {
    engine::Camera* camera = MainCamera::Create(nullptr, {kSky, 50.f, 120.f});
    auto* go = camera->gameObject();
    go->transform()->SetPosition({0, 25.f, -12.5f});
    go->transform()->LookAt({0, 0, 0.9f});

    // The win effect is the camera's first child.
    SceneProps::WinConfetti(go->transform(), {0, -2.f, 7.f});
}

void BuildLight(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.6f, 0.62f, 0.68f, 1.f),
                              .shadowDistance = 40.f,
                              .sunEuler = {58, -30, 0},
                              .sunIntensity = 0.8f});
}

}  // namespace

// Returns the first problem found, or an empty string when every record can be played. Spare
// intervals are accepted, since OnInit reads just one for each hole.
std::string CheckLevels(const std::vector<GameLevel>& levels, int holeCount) {
    if (levels.empty()) return "no level records";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const GameLevel& level = levels[i];
        const std::string which = "level record " + std::to_string(i);
        // HitOne compares after counting, so the first count tested is 1 and a goal of 0 would
        // never be met.
        if (level.Goal < 1) return which + " has a goal below 1";
        // The negated test also refuses a NaN time, which a plain comparison with <= would let
        // through.
        if (!(level.Time > 0.f)) return which + " has no time to play";
        if (static_cast<int>(level.TimeIntervalHoles.size()) < holeCount)
            return which + " has " + std::to_string(level.TimeIntervalHoles.size()) + " intervals for " +
                   std::to_string(holeCount) + " holes";
    }
    return {};
}

void BuildSmashScene(engine::Scene& scene) {
    const std::vector<GameLevel> levels = T::Levels();
    if (const std::string why = CheckLevels(levels, T::kColumns * T::kRows); !why.empty())
        throw std::invalid_argument("Hole smash: " + why);

    CreateGameMaster(scene, true);
    engine::Layers::SetName(kHoleLayer, "Hole");
    BuildLight(scene);
    BuildCamera();

    auto* control = GameObject::Create("Game7Control", scene)->AddComponent<Game7Control>();
    control->_allGameLevels = levels;
    BuildBoard(scene, control);

    auto* player = GameObject::Create("PlayerControl", scene)->AddComponent<PlayerControl>();
    // Puts the pivot to the right of the hole. The head is 1.75 from the pivot, 2.625 after the
    // hammer's scale of 1.5, so it lands close to the hole's centre.
    player->_hammerOffset = {2.6f, 0.4f, 0};
    player->_hammerControl = BuildHammer(scene);
    player->_layerSelect = engine::Layers::Mask(kHoleLayer);
    control->_playerControl = player;

    auto* canvas = BuildLevelCanvas();
    // OnInit casts this to Game7::PanelInGame; with a panel of another type the clock and the hit
    // count would not be shown.
    control->PanelInGame = BuildPanelInGame(canvas);
    control->PanelStart =
        BuildLevelPanels(scene, canvas, "HOLE SMASH", "TAP THE FIGURES BEFORE THEY HIDE").panel;
}

void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildSmashScene);
}

}  // namespace Game7
