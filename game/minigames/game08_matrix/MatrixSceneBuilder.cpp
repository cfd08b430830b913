/*
 * Builds the whole glass bridge level in code and registers it as a scene. Level records are
 * checked before any object is created, and the board once its rows and tiles exist; either check
 * throws with its reason. The jumper, controller and board are then wired together by reference,
 * followed by the camera and the panels. Tile, row and deck positions all derive from MatrixTuning
 * and WinZ, so that the bridge and its ends stay aligned.
 */
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/ShapeExtruder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game08_matrix/BoosterTimePerStep.h"
#include "game/minigames/game08_matrix/CameraControl.h"
#include "game/minigames/game08_matrix/CloudMove.h"
#include "game/minigames/game08_matrix/Game8Control.h"
#include "game/minigames/game08_matrix/MatrixTuning.h"
#include "game/minigames/game08_matrix/PanelInGameBuilder.h"
#include "game/shell/characters/CharacterBuilder.h"

namespace Game8 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = MatrixTuning;

constexpr Color kSky = Color::Hex(0x9ED8FF);
constexpr Color kGlass = Color(0.72f, 0.9f, 1.f, 0.55f);
constexpr Color kPink = Color(1.f, 0.45f, 0.7f, 0.75f);
constexpr Color kGreen = Color(0.3f, 0.95f, 0.45f, 0.75f);
constexpr Color kShard = Color(0.8f, 0.95f, 1.f, 0.7f);
constexpr Color kFrame = Color::Hex(0x3D4A5C);
constexpr Color kSymbol = Color::Hex(0xF4F7FB);
constexpr Color kDeck = Color::Hex(0xF0437E);
constexpr Color kWinDeck = Color::Hex(0x2ECC71);
constexpr Color kCloud = Color::Hex(0xFFFFFF);

// A tile's own object is scaled to its full size (3 x 1 x 4); its parts are laid out in unit space.
Tile* BuildTile(Transform* row, int index, float x) {
    auto* go = GameObject::Create("Tile" + std::to_string(index + 1), row);
    go->transform()->SetLocalPosition({x, 0, 0});
    auto* tile = go->AddComponent<Tile>();
    // Everything parented to the tile is stretched with it: a part 0.96 wide and deep ends up 2.88
    // by 3.84.
    go->transform()->SetLocalScale(tile->_originalScale);
    auto* t = go->transform();

    // Centred at -0.06 and 0.12 thick, the pane has its top at y = 0, level with both decks.
    auto* main = Block("GlassMain", t, {0, -0.06f, 0}, {0.96f, 0.12f, 0.96f}, kGlass);
    main->AddComponent<engine::BoxCollider>();
    tile->_glassMain = main;
    // The tinted panes reach y = 0.015 and are slightly wider than the clear one, so their top
    // faces never share a plane with it and flicker.
    auto* pink = Block("GlassPink", t, {0, -0.05f, 0}, {0.98f, 0.13f, 0.98f}, kPink);
    pink->SetActive(false);
    tile->_glassPink = pink;
    auto* green = Block("GlassGreen", t, {0, -0.05f, 0}, {0.98f, 0.13f, 0.98f}, kGreen);
    green->SetActive(false);
    tile->_glassGreen = green;
    auto* broken = GameObject::Create("GlassBreak", t);
    const Vector3 shards[] = {
        {-0.3f, -0.3f, -0.32f}, {0.32f, -0.5f, -0.2f}, {-0.1f, -0.8f, 0.3f}, {0.3f, -1.1f, 0.28f}};
    // Counts 1 to 4 so that each shard lies at its own angle; the third is turned by 60, 105 and
    // 30 degrees.
    float turn = 0.f;
    for (const Vector3& at : shards) {
        turn += 1.f;
        Prop("Shard", broken->transform(), engine::Primitives::Cube(), kShard, at,
             {20.f * turn, 35.f * turn, 10.f * turn}, {0.3f, 0.04f, 0.22f});
    }
    broken->SetActive(false);
    tile->_glassBreak = broken;

    // The symbols lie on the glass; each scaled back to a square look on the stretched tile.
    const Vector3 unsquash{1.f / tile->_originalScale.x, 1.f, 1.f / tile->_originalScale.z};
    // Symbol size in world units once the stretch cancels out: the square is 0.7 * 1.5 = 1.05 both
    // across and along, although the tile is 3 by 4.
    const float size = 1.5f;
    auto* triangle = Prop(
        "Triangle", t, engine::ShapeExtruder::Extrude({{0, 0.55f}, {-0.5f, -0.35f}, {0.5f, -0.35f}}, 0.06f),
        kSymbol, {0, 0, 0}, {0, 0, 0}, unsquash * size);
    auto* circle = Prop("Circle", t, engine::Primitives::Cylinder(0.42f, 0.06f, 28), kSymbol, {0, 0.03f, 0},
                        {0, 0, 0}, unsquash * size);
    auto* square = Prop("Square", t, engine::Primitives::Cube(), kSymbol, {0, 0.03f, 0}, {0, 0, 0},
                        Vector3{0.7f, 0.06f, 0.7f} * unsquash * size);
    // Every tile carries all three symbols, because Line::Init may lay any shape on any tile.
    tile->_shapeMapper = {
        {TypeShape::Triangle, triangle}, {TypeShape::Circle, circle}, {TypeShape::Square, square}};
    for (auto* symbol : {triangle, circle, square}) symbol->SetActive(false);
    return tile;
}

BoardControl* BuildBoard(engine::Scene& scene) {
    auto* go = GameObject::Create("BoardControl", scene);
    auto* board = go->AddComponent<BoardControl>();
    for (int r = 0; r < T::kRows; ++r) {
        auto* row = GameObject::Create("Line" + std::to_string(r + 1), go->transform());
        row->transform()->SetPosition({0, 0, T::kFirstRowZ + T::kRowGap * static_cast<float>(r)});
        // The Line is added before its tiles exist, so the row's list is complete only after
        // CollectLines has run on the finished board.
        row->AddComponent<Line>();
        // Centres the row on x = 0: three tiles stand at -1, 0 and 1 gaps, four at -1.5, -0.5, 0.5
        // and 1.5.
        for (int j = 0; j < T::kTilesPerRow; ++j)
            BuildTile(row->transform(), j,
                      (static_cast<float>(j) - (T::kTilesPerRow - 1) * 0.5f) * T::kTileGap);
        // The steel frame the row hangs from.
        Block("Beam", row->transform(), {0, -0.3f, -2.3f},
              {T::kTileGap * T::kTilesPerRow + 0.6f, 0.25f, 0.25f}, kFrame);
    }
    return board;
}

// One full row gap past the last row, plus 1.5. If the first row were at 5 with a gap of 5 and
// four rows, the last would stand at 20 and this would give 26.5.
float WinZ() {
    return T::kFirstRowZ + T::kRowGap * static_cast<float>(T::kRows) + 1.5f;
}

void BuildDecks(engine::Scene& scene) {
    auto* root = GameObject::Create("Decks", scene)->transform();
    Block("StartDeck", root, {0, -0.4f, -1.f}, {8.f, 0.8f, 6.f}, kDeck);
    Block("WinDeck", root, {0, -0.4f, WinZ() + 1.5f}, {10.f, 0.8f, 6.f}, kWinDeck);
    for (float side : {-1.f, 1.f}) {
        // The rails run from z = -1.5 to WinZ() + 0.5, so both ends lie within the decks, which
        // reach from -4 to 2 and from WinZ() - 1.5 to WinZ() + 4.5. Their distance from the centre
        // is fixed at one and a half tile gaps plus 0.5, so changing kTilesPerRow does not move
        // them.
        Block("Rail", root, {side * (T::kTileGap * 1.5f + 0.5f), -0.3f, (WinZ() - 1.f) * 0.5f},
              {0.3f, 0.3f, WinZ() + 2.f}, kFrame);
    }
}

void BuildClouds(engine::Scene& scene) {
    auto* root = GameObject::Create("Clouds", scene)->transform();
    // All lie between 8 and 20 below the glass, and their x values fall inside the drift limits
    // set further down.
    const Vector3 clouds[] = {{-14, -9, 6},   {12, -12, 16}, {-8, -15, 28}, {16, -8, 34},
                              {-18, -11, 44}, {6, -16, 0},   {0, -20, 20},  {-4, -10, 50}};
    for (const Vector3& at : clouds) {
        auto* cloud = GameObject::Create("Cloud", root);
        cloud->transform()->SetPosition(at);
        for (auto [offset, size] : {std::pair{Vector3{0, 0, 0}, Vector3{5.f, 2.f, 4.f}},
                                    std::pair{Vector3{2.2f, 0.5f, 0.6f}, Vector3{3.4f, 1.8f, 3.f}},
                                    std::pair{Vector3{-2.3f, 0.3f, -0.4f}, Vector3{3.f, 1.5f, 2.6f}}}) {
            // A sphere of radius 0.5 is one unit across, so the size is the puff's full extent:
            // the first is 5 wide, 2 high and 4 deep.
            auto* puff = Prop("Puff", cloud->transform(), engine::Primitives::Sphere(0.5f, 16, 10), kCloud,
                              offset, {0, 0, 0}, size);
            // Keeps the 24 puffs out of the shadows.
            puff->GetComponent<engine::MeshRenderer>()->castShadows = false;
        }
        auto* move = cloud->AddComponent<Game9::CloudMove>();
        move->_speedRange = {0.4f, 1.2f};
        // From one limit to the other is 60 units, so a cloud takes between 50 s at the top speed
        // and 150 s at the lowest before it starts over.
        move->_clampRange = {-30.f, 30.f};
    }
}

CameraControl* BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 150.f});
    auto* go = camera->gameObject();
    // The lobby's view: the whole bridge of glass ahead.
    go->transform()->SetPosition({0, 14.f, -12.f});
    go->transform()->LookAt({0, 0, 14.f});

    // Hung on the camera, so the confetti is in front of it wherever the win view ends up.
    SceneProps::WinConfetti(go->transform(), {0, -1.5f, 6.f});

    auto* control = go->AddComponent<CameraControl>();
    // Only names whom to follow; the follow itself starts when the flight begun in
    // Game8Control::OnActive ends.
    control->_target = player;
    control->_speedFollow = T::kCameraFollowSpeed;
    // Looking down enough that the jumper stands above the shape buttons, in the short view too.
    control->_posStartFollow = SceneProps::Marker("PosStartFollow", scene, {0, 13.f, -10.f}, {0, 0, 1.5f});
    // Stands 7 past the win spot and looks back at it, so the jumper is seen from the front.
    control->_posCamWin = SceneProps::Marker("PosCamWin", scene, {0, 3.5f, WinZ() + 7.f}, {0, 1.f, WinZ()});
    return control;
}

void BuildLight(engine::Scene& scene) {
    // The fog has the sky's colour, so distant parts fade into the background.
    SceneProps::Light(scene, {.ambient = Color(0.66f, 0.68f, 0.74f, 1.f),
                              .fog = SceneProps::Fog{kSky, 30.f, 90.f},
                              .shadowDistance = 40.f,
                              .sunEuler = {50, -30, 0},
                              .sunIntensity = 0.8f});
}

}  // namespace

std::string CheckLevels(const std::vector<GameLevel>& levels) {
    if (levels.empty()) return "no level records";
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!(levels[i].Time > 0.f)) return "level record " + std::to_string(i) + " has no step time";
    return {};
}

std::string CheckBoard(const BoardControl& board) {
    if (board._lines.empty()) return "no rows";
    for (std::size_t r = 0; r < board._lines.size(); ++r) {
        const Line* line = board._lines[r].get();
        if (!line) return "row " + std::to_string(r) + " is missing";
        // With fewer tiles than shapes, Line::Init would leave a shape without a tile, and that
        // shape could be the one drawn as safe. Rows count from 0 in these messages, so row 0 is
        // the object named "Line1".
        if (line->_tiles.size() < kShapeCount)
            return "row " + std::to_string(r) + " has " + std::to_string(line->_tiles.size()) + " tiles";
        for (const auto& held : line->_tiles) {
            const Tile* tile = held.get();
            if (!tile) return "a tile of row " + std::to_string(r) + " is missing";
            for (int s = 0; s < kShapeCount; ++s) {
                auto it = tile->_shapeMapper.find(static_cast<TypeShape>(s));
                if (it == tile->_shapeMapper.end() || !it->second)
                    return "a tile of row " + std::to_string(r) + " has no symbol for shape " +
                           std::to_string(s);
            }
        }
    }
    return {};
}

void BuildMatrixScene(engine::Scene& scene) {
    const std::vector<GameLevel> levels = T::Levels();
    // Comes before the first object is created, so an unusable table throws with nothing yet added
    // to the scene.
    if (const std::string why = CheckLevels(levels); !why.empty())
        throw std::invalid_argument("Glass shapes: " + why);

    CreateGameMaster(scene, true);
    BuildLight(scene);
    BuildDecks(scene);
    BuildClouds(scene);

    // Created in this order so that a revive reaches the jumper, then the controller, then the board.
    auto* playerGo = GameObject::Create("Player", scene);
    // The middle of the start deck, whose top is at y = 0.
    playerGo->transform()->SetPosition({0, 0, -1.f});
    auto* player = playerGo->AddComponent<PlayerControl>();
    player->character =
        Plinkar::CharacterBuilder::Build(playerGo->transform(), {.name = "Character", .skin = 0});
    player->_posJumpWin = SceneProps::Marker("PosJumpWin", scene, {0, 0, WinZ()}, {0, 0, WinZ() + 5.f});

    auto* control = GameObject::Create("Game8Control", scene)->AddComponent<Game8Control>();
    control->_allGameLevels = levels;
    control->_playerControl = player;
    BoardControl* board = BuildBoard(scene);
    // Called here rather than left to Awake, because CheckBoard reads the rows and their tiles
    // right away.
    board->CollectLines();
    if (const std::string why = CheckBoard(*board); !why.empty())
        throw std::invalid_argument("Glass shapes: " + why);
    control->_boardControl = board;

    BuildCamera(scene, playerGo->transform());

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "GLASS SHAPES", "JUMP ONTO THE GREEN SHAPE");
    AddPreGameBooster<BoosterTimePerStep>(start, "+1 S A STEP", "Star");
    control->PanelStart = start.panel;
    // OnInit converts this to Game8::PanelInGame and logs an error if that fails, so the panel has
    // to be of that type.
    control->PanelInGame = hud.panel;
}

// Hands over the builder without running it; an exception from unusable values can come only when
// the scene is built.
void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildMatrixScene);
}

}  // namespace Game8
