/*
 * Builds the whole level in code: glass materials, three candidate bridges, the two decks, the
 * player, the bots, the camera and the panels. BuildGlassBridgeScene calls the helpers above it in
 * turn and stores what the play needs in the fields of one Game2Control. The player has to exist
 * before the camera, which takes its first position from it and then follows its transform.
 * BuildEnd hands back several parts through reference parameters, because the end area moves as
 * one piece while the control needs its door, win point and confetti separately. RegisterScenes
 * puts the builder in the scene table.
 */
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/Canvas.h"
#include "game/core/Tag.h"
#include "game/core/follow/CameraControl.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game02_glassbridge/AIPlayer.h"
#include "game/minigames/game02_glassbridge/AIPlayerController.h"
#include "game/minigames/game02_glassbridge/BoosterMagicStep.h"
#include "game/minigames/game02_glassbridge/BridgeBuilder.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/minigames/game02_glassbridge/Game2Event.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game02_glassbridge/GlassBridgeTuning.h"
#include "game/minigames/game02_glassbridge/PanelInGameBuilder.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"
#include "game/shell/ui/ShellUi.h"

namespace Game2 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitives;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = GlassBridgeTuning;

constexpr Color kBackdrop = Color::Hex(0x1A2140);
constexpr Color kStartDeck = Color::Hex(0x1B998B);
constexpr Color kEndDeck = Color::Hex(0xF0437E);
constexpr Color kStone = Color::Hex(0x2B3354);
constexpr Color kStripe = Color::Hex(0xFFD166);
constexpr Color kDoor = Color::Hex(0xE63946);
constexpr Color kDoorFrame = Color::Hex(0x14182B);
constexpr Color kYou = Color::Hex(0x22E07A);

// On the start deck, whose top is at y = 0 and whose front edge lies at z = -3 + 4.1 = 1.1.
constexpr Vector3 kPlayerStart{0, 0, 0};

// A deck on a tall pillar that drops into the dark; its top at y = 0.
Transform* Deck(const std::string& name, Transform* parent, Vector3 centre, Vector3 size, Color color) {
    auto* root = GameObject::Create(name, parent)->transform();
    root->SetLocalPosition(centre);
    // The slab is 0.6 thick whatever size.y says; centred at -0.3 it reaches from -0.6 up to 0, so
    // anything placed at y = 0 stands on it.
    GameObject* top = Block("Top", root, {0, -0.3f, 0}, {size.x, 0.6f, size.z}, color);
    top->SetTag(Tag::Ground);
    // Starts where the slab ends: 30 tall and centred at -15.6, it spans -0.6 to -30.6. It is 1.2
    // narrower than the slab on x and z, which leaves an overhang of 0.6 on each side.
    Block("Pillar", root, {0, -0.6f - 15.f, 0}, {size.x - 1.2f, 30.f, size.z - 1.2f}, kStone);
    return root;
}

void BuildStart(engine::Scene& scene) {
    auto* root = GameObject::Create("StartArea", scene)->transform();
    Transform* deck = Deck("Deck", root, {0, 0, -3.f}, {10.f, 0.6f, 8.2f}, kStartDeck);
    // The edge to jump from.
    Block("Edge", deck, {0, 0.01f, 4.f}, {10.f, 0.03f, 0.25f}, kStripe);
}

// The end area with its door; the level moves it to its own end. Returns it; the win point and the
// door are found below it.
Transform* BuildEnd(engine::Scene& scene, Transform*& pointWin, GameObject*& door, GameObject*& confetti) {
    auto* end = GameObject::Create("EndMap", scene)->transform();
    // In the end area's own space the deck runs from z = -2.5 to 6.5, so the level's end position
    // lies 2.5 behind the front edge.
    Transform* deck = Deck("Deck", end, {0, 0, 2.f}, {11.f, 0.6f, 9.f}, kEndDeck);
    Block("Edge", deck, {0, 0.01f, -4.4f}, {11.f, 0.03f, 0.25f}, kStripe);
    pointWin = GameObject::Create("PointWin", end)->transform();
    // One unit in from the front edge at -2.5, so the last jump comes down on the deck and well
    // before the gate at z = 6.
    pointWin->SetLocalPosition({0, 0, -1.5f});

    // The gate's sizes depend on each other. The posts' inner faces are at 1.9 - 0.3 = 1.6 on
    // either side, which leaves exactly the door's width of 3.2; their outer faces at 2.2 match
    // the lintel's 4.4. The posts end at y = 4.4, where the lintel begins (4.7 - 0.3). Change one
    // and the others must follow.
    auto* gate = GameObject::Create("Gate", end)->transform();
    gate->SetLocalPosition({0, 0, 6.f});
    for (float side : {-1.f, 1.f})
        Block("Post", gate, {side * 1.9f, 2.2f, 0}, {0.6f, 4.4f, 0.6f}, kDoorFrame);
    Block("Lintel", gate, {0, 4.7f, 0}, {4.4f, 0.6f, 0.6f}, kDoorFrame);
    // A thin bright sheet just behind the door: the door's back is at z = 0.15 and the sheet
    // starts at 0.175, so it shows through the opening once the door is out of the way.
    Prop("Light", gate, Primitives::Cube(), SceneProps::Paint(Color::Hex(0xFFF4D6), true), {0, 2.2f, 0.2f},
         {0, 0, 0}, {3.2f, 4.4f, 0.05f});
    door = Block("Door", gate, {0, 2.2f, 0}, {3.2f, 4.4f, 0.3f}, kDoor);
    // A child of the door, so it moves along with it.
    Prop("Knob", door->transform(), Primitives::Sphere(0.5f), kStripe, {0.35f, 0, -0.6f}, {0, 0, 0},
         {0.06f, 0.06f, 0.4f});

    // Hung below the end area, so it goes with it to the chosen level's end.
    confetti = SceneProps::WinConfetti(end, {0, 6.f, 0}, {.name = "EffWin", .spread = 5.f})->gameObject();
    return end;
}

PlayerControl* BuildPlayer(engine::Scene& scene) {
    auto* area = GameObject::Create("Contestants", scene)->transform();
    Plinkar::Character* character = Plinkar::CharacterBuilder::Build(area, {.name = "Player", .skin = -1});
    GameObject* go = character->gameObject();
    go->SetTag(Tag::Player);
    // Placed before PlayerControl is added, because its Awake records the current position as the
    // spot a revive returns to.
    go->transform()->SetPosition(kPlayerStart);
    auto* player = go->AddComponent<PlayerControl>();
    player->character = character;
    // Taps are tested against the glass layer alone, so decks, bots and shards cannot take a tap
    // meant for a glass.
    player->_jumpLayer = engine::Layers::Mask(BridgeBuilder::kGlassLayer);
    player->_jumpPower = T::kPlayerJumpPower;
    player->_timeJump = T::kPlayerJumpTime;
    player->_timeDelayJump = T::kPlayerJumpDelay;
    // Which one is you, at a glance.
    Prop("YouRing", go->transform(), Primitives::Ring(0.5f, 0.72f, 40), SceneProps::Paint(kYou, true),
         {0, 0.03f, 0});
    return player;
}

void BuildBots(engine::Scene& scene) {
    auto* root = GameObject::Create("AIPlayerController", scene);
    auto* bots = root->AddComponent<AIPlayerController>();
    // Standing places on the start deck, which covers x from -5 to 5 and z from -7.1 to 1.1. None
    // is at the origin, where the player stands.
    const Vector3 spots[] = {{-2.6f, 0, -0.4f}, {2.6f, 0, -0.4f}, {-1.3f, 0, -2.1f}, {1.3f, 0, -2.1f},
                             {-3.6f, 0, -2.6f}, {3.6f, 0, -2.6f}, {0.f, 0, -3.9f}};
    // With seven spots, raising kBots to 8 stops the build here instead of reading past the array.
    static_assert(std::size(spots) >= T::kBots);
    for (int i = 0; i < T::kBots; ++i) {
        Plinkar::Character* character = Plinkar::CharacterBuilder::Build(
            root->transform(), {.name = "AIPlayer" + std::to_string(i + 1), .skin = -1});
        GameObject* go = character->gameObject();
        go->SetTag(Tag::Bot);
        go->transform()->SetPosition(spots[i]);
        auto* bot = go->AddComponent<AIPlayer>();
        bot->character = character;
        bot->_jumpPower = T::kBotJumpPower;
        bot->_timeJump = T::kBotJumpTime;
    }
    // Has to follow the loop: before it, no bot hangs below the root yet.
    bots->GetAllAIPlayers();
}

void BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kBackdrop, 60.f, 120.f});
    GameObject* go = camera->gameObject();
    // The same offset and tilt are given to CameraControl below, so the view starts where the
    // following wants it and does not swing in on the first frames.
    go->transform()->SetPosition(player->position() + T::kCameraOffset);
    go->transform()->SetEulerAngles(T::kCameraTilt);

    // The win effect, first child of the camera: it rides along to the win view.
    SceneProps::WinConfetti(go->transform(), {0, 2.5f, 6.f}, {.ridesAlong = true});

    auto* control = go->AddComponent<CameraControl>();
    control->_target = player;
    control->_offset = T::kCameraOffset;
    control->_wantedRotation = T::kCameraTilt;
    control->_speedFollow = T::kCameraFollowSpeed;
    control->_speedRotate = T::kCameraRotateSpeed;
    control->_isKeepPosX = true;
    control->_posGameWin = T::kWinViewOffset;
    control->_rotGameWin = T::kWinViewRotation;
}

// Lamps along the void, far below, so the drop shows.
void BuildDepth(engine::Scene& scene) {
    auto* root = GameObject::Create("Depth", scene)->transform();
    auto lamp = Primitives::Sphere(0.5f, 10, 6);
    const auto glow = SceneProps::Paint(Color::Hex(0x5B6CFF), true);
    // Fourteen pairs, with x cycling through three distances and y through four depths, so the
    // pattern repeats only after twelve pairs. For i = 5: x = 9 + 2 * 2 = 13 on both sides, y =
    // -14 - 1 * 3 = -17, z = -6 + 5 * 4.5 = 16.5. The last pair is at z = 52.5.
    for (int i = 0; i < 14; ++i)
        for (float side : {-1.f, 1.f})
            Prop("Lamp", root, lamp, glow,
                 {side * (9.f + static_cast<float>(i % 3) * 2.f), -14.f - static_cast<float>(i % 4) * 3.f,
                  -6.f + static_cast<float>(i) * 4.5f},
                 {0, 0, 0}, {0.5f, 0.5f, 0.5f});
}

engine::MaterialPtr GlassMaterial(const char* name, Color color, bool unlit) {
    auto material = engine::Material::Create(name, color);
    material->unlit = unlit;
    // Alpha blending needs the transparent surface. The untouched glass (alpha 0.45) and the
    // chosen one (0.8) take this branch; a colour with alpha 1 keeps the default surface.
    if (color.a < 1.f) material->surface = engine::SurfaceType::Transparent;
    return material;
}

void BuildPanels(engine::Scene& scene, Game2Control* control) {
    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "GLASS BRIDGE", "REMEMBER THE GLASS THAT LIGHTS UP");
    // The button needs the start panel's parts and names the sprite by its key, which is
    // registered by now.
    AddPreGameBooster<BoosterMagicStep>(start, "MAGIC STEP", kMagicSprite);
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
}

}  // namespace

void BuildGlassBridgeScene(engine::Scene& scene) {
    engine::Layers::SetName(BridgeBuilder::kGlassLayer, "Glass");
    engine::Layers::SetName(BridgeBuilder::kShardLayer, "Shards");
    // The loop includes the shard layer itself, so shards pass through each other as well as
    // through players, decks and glass.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        engine::Physics::IgnoreLayerCollision(BridgeBuilder::kShardLayer, layer);

    CreateGameMaster(scene, true);
    // The fog has the camera's backdrop colour, so distant lamps and pillars fade into the
    // background instead of ending at a visible edge.
    SceneProps::Light(scene, {.ambient = Color(0.5f, 0.52f, 0.62f, 1.f),
                              .fog = SceneProps::Fog{kBackdrop, 28.f, 70.f},
                              .shadowDistance = 45.f,
                              .sunEuler = {50, -30, 0},
                              .sunIntensity = 0.8f});
    RegisterMagicSprite();

    GameObject* controlObject = GameObject::Create("Game2Control", scene);
    auto* control = controlObject->AddComponent<Game2Control>();
    controlObject->AddComponent<Game2Event>();
    control->_initMat = GlassMaterial("GlassInit", Color(0.72f, 0.9f, 1.f, 0.45f), false);
    control->_trueMat = GlassMaterial("GlassTrue", Color::Hex(0x7CFFB2), true);
    control->_chooseMat = GlassMaterial("GlassChoose", Color(1.f, 0.86f, 0.35f, 0.8f), true);
    control->_magicMat = GlassMaterial("GlassMagic", Color::Hex(0xC77DFF), true);

    // From short and wide to long, mixing rows of two and three.
    control->_allLevels.emplace_back(BridgeBuilder::BuildLevel("Level1", {2, 2, 2, 2, 2, 2}, T::kTimeShort));
    control->_allLevels.emplace_back(
        BridgeBuilder::BuildLevel("Level2", {3, 2, 3, 2, 3, 2, 3, 2}, T::kTimeMedium));
    control->_allLevels.emplace_back(
        BridgeBuilder::BuildLevel("Level3", {2, 3, 2, 2, 3, 2, 3, 2, 2, 3}, T::kTimeLong));

    BuildStart(scene);
    Transform* pointWin = nullptr;
    GameObject* door = nullptr;
    GameObject* confetti = nullptr;
    control->_endMap = BuildEnd(scene, pointWin, door, confetti);
    control->_pointWin = pointWin;
    control->_doorObject = door;
    control->_effWin = confetti;
    control->_effBreakStepObject = BridgeBuilder::BuildEffectBreak();
    BuildDepth(scene);

    PlayerControl* player = BuildPlayer(scene);
    control->_playerControl = player;
    BuildBots(scene);
    BuildCamera(scene, player->transform());
    BuildPanels(scene, control);
}

void RegisterScenes() {
    // Passes the function itself, not a built scene, so registering creates no objects.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildGlassBridgeScene);
}

}  // namespace Game2
