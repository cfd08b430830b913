/*
 * Builds the balance level in code: light, banks, bridge and river first, then the walker, its
 * controller, the camera and the panels. Positions along the walk derive from BalanceTuning, so
 * the bridge the player sees and the range the walker is given stay in step. The walker has to
 * exist before the camera, which is placed relative to it. RegisterScenes hands the builder to the
 * scene table, which is how the level gets loaded.
 */
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/Texture.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game10_balance/BalanceTuning.h"
#include "game/minigames/game10_balance/BoosterSpeedUp.h"
#include "game/minigames/game10_balance/CameraControl.h"
#include "game/minigames/game10_balance/Game10Control.h"
#include "game/minigames/game10_balance/PanelInGameBuilder.h"
#include "game/minigames/game10_balance/RiverMove.h"
#include "game/shell/characters/CharacterBuilder.h"

namespace Game10 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = BalanceTuning;

constexpr Color kSky = Color::Hex(0xBEE7FF);
constexpr Color kGrass = Color::Hex(0x66BB55);
constexpr Color kRock = Color::Hex(0x8D7B68);
constexpr Color kPlank = Color::Hex(0xB07A45);
constexpr Color kRope = Color::Hex(0xE8D2A6);
constexpr Color kWater = Color::Hex(0x2F8FD8);
constexpr Color kFoam = Color::Hex(0x8ECDF7);

// Light stripes across dark water: scrolled, they make the river flow.
std::shared_ptr<engine::Texture> WaterTexture() {
    auto texture = engine::Texture::Create(8, 64, "River");
    // Rows 0 to 2 of every 16 are light, which makes four stripes in 64 rows. As 64 is a multiple
    // of 16, the spacing carries on unbroken where the texture repeats.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, (y % 16) < 3 ? kFoam : kWater);
    texture->Apply();
    return texture;
}

void BuildWorld(engine::Scene& scene) {
    auto* world = GameObject::Create("World", scene)->transform();
    // Blocks are placed by their centre. With the bridge starting at 6, the centre is at z 0 and
    // the length 12, so the ground runs from -6 to 6 and meets the bridge. A height of 3 centred
    // at -1.5 puts the top at 0, the walking level.
    Block("Approach", world, {0, -1.5f, T::kBridgeStart * 0.5f - 3.f}, {14.f, 3.f, T::kBridgeStart + 6.f},
          kGrass);
    // Centred 6 past the bridge's end and 12 long, so it begins exactly where the bridge stops:
    // from 42 to 54.
    Block("FarBank", world, {0, -1.5f, T::kBridgeEnd + 6.f}, {14.f, 3.f, 12.f}, kGrass);
    for (float side : {-1.f, 1.f}) {
        // Reaches from 6 to 12 sideways, while the bank ends at 7, so the two overlap and no gap
        // shows between them.
        Block("CliffNear", world, {side * 9.f, -3.f, 0}, {6.f, 6.f, 14.f}, kRock);
        Block("CliffFar", world, {side * 9.f, -3.f, T::kBridgeEnd + 6.f}, {6.f, 6.f, 14.f}, kRock);
    }
    auto* bridge = GameObject::Create("Bridge", world)->transform();
    // One unit longer than the span: 37 for a bridge from 6 to 42. Centred at 24 it runs from 5.5
    // to 42.5 and reaches half a unit into each bank.
    const float length = T::kBridgeEnd - T::kBridgeStart + 1.f;
    const float middle = (T::kBridgeStart + T::kBridgeEnd) * 0.5f;
    Block("Walkway", bridge, {0, -0.08f, middle}, {0.45f, 0.16f, length}, kPlank);
    // The slats are twice as wide as the walkway and their tops lie 0.06 below its surface, so
    // they show on both sides without breaking it.
    for (float z = T::kBridgeStart; z <= T::kBridgeEnd; z += 1.2f)
        Block("Slat", bridge, {0, -0.1f, z}, {0.9f, 0.08f, 0.2f}, kPlank);
    for (float side : {-1.f, 1.f}) {
        Block("Rope", bridge, {side * 0.55f, 0.9f, middle}, {0.05f, 0.05f, length}, kRope);
        // Posts stand at 6, 12 and so on up to 42. The extra 0.1 keeps the last one if rounding
        // carries z slightly past the end.
        for (float z = T::kBridgeStart; z <= T::kBridgeEnd + 0.1f; z += 6.f)
            Block("Post", bridge, {side * 0.55f, 0.4f, z}, {0.1f, 1.1f, 0.1f}, kRope);
    }
    auto* river = Prop("River", world, engine::Primitives::Plane(1.f, 1), kWater, {0, T::kRiverY, middle},
                       {0, 0, 0}, {60.f, 1.f, 120.f});
    auto* renderer = river->GetComponent<engine::MeshRenderer>();
    // White, so that the texture's own colours show without a tint.
    renderer->SetSharedMaterial(engine::Material::Create("River", Color::White()));
    renderer->material()->SetMainTexture(WaterTexture());
    // Twelve repeats of a texture with four stripes give 48 stripes over the plane.
    renderer->material()->SetTextureScale("_BaseMap", {6.f, 12.f});
    renderer->castShadows = false;
    river->AddComponent<RiverMove>()->_speedMove = 0.15f;
}

// Makes one splash at the river's height, left or right by the sign of x. It neither starts by
// itself nor loops, so each burst has to be played by code.
engine::ParticleSystem* Splash(engine::Scene& scene, float x) {
    auto* go = GameObject::Create(x > 0 ? "SplashR" : "SplashL", scene);
    go->transform()->SetPosition({x, T::kRiverY, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // The preset replaces all the settings, so the changes below must follow it.
    ps->settings = engine::ParticlePresets::Dust();
    ps->settings.startColor = Color::White();
    ps->settings.startColorAlt = kFoam;
    ps->settings.playOnAwake = false;
    ps->settings.looping = false;
    return ps;
}

void BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 150.f});
    auto* go = camera->gameObject();
    // The pose is taken from the walker's position at this moment, so the walker must already be
    // in place. PosStartFollow below repeats the same two offsets; change them together, or a
    // flight to the marker will end in a different view.
    go->transform()->SetPosition(player->position() + Vector3{0, 3.4f, -5.2f});
    go->transform()->LookAt(player->position() + Vector3{0, 0.6f, 5.f});
    SceneProps::WinConfetti(go->transform(), {0, -1.2f, 5.f});
    auto* control = go->AddComponent<CameraControl>();
    control->_target = player;
    // Replaces the 4 that CameraControl sets in its constructor.
    control->_speedFollow = T::kCameraFollowSpeed;
    control->_posStartFollow = SceneProps::Marker("PosStartFollow", scene, player->position() + Vector3{0, 3.4f, -5.2f},
                                     player->position() + Vector3{0, 0.6f, 5.f});
    // Stands 5 units beyond the bridge, at z 47, and looks back at its end, so it faces a walker
    // who arrives.
    control->_posCamWin = SceneProps::Marker("PosCamWin", scene, {0, 2.f, T::kBridgeEnd + 5.f}, {0, 1.f, T::kBridgeEnd});
}

void BuildLight(engine::Scene& scene) {
    // The fog has the same colour as the camera's background, so distant ground fades into the
    // sky.
    SceneProps::Light(scene, {.ambient = Color(0.64f, 0.68f, 0.74f, 1.f),
                              .fog = SceneProps::Fog{kSky, 45.f, 110.f},
                              .shadowDistance = 25.f,
                              .sunEuler = {50, -30, 0},
                              .sunIntensity = 0.8f});
}

}  // namespace

void BuildBalanceScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    BuildLight(scene);
    BuildWorld(scene);

    auto* go = GameObject::Create("Player", scene);
    auto* player = go->AddComponent<PlayerControl>();
    player->_speedMove = T::kSpeedMove;
    player->_speedChangeDirTap = T::kTapPerSecond;
    player->_speedChangeDirRandom = T::kDrift;
    player->_timeRandomChangeDir = T::kDriftChange;
    // The same two values that place the bridge blocks, so the walker's idea of where the bridge
    // lies matches what is drawn.
    player->_rangleBridge = {T::kBridgeStart, T::kBridgeEnd};
    player->character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0});
    player->_fxSplash_R = Splash(scene, 1.5f);
    player->_fxSplash_L = Splash(scene, -1.5f);

    auto* control = GameObject::Create("Game10Control", scene)->AddComponent<Game10Control>();
    control->_playerControl = player;
    BuildCamera(scene, go->transform());

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "BALANCE WALK", "TAP TO STAY ON THE BRIDGE");
    AddPreGameBooster<BoosterSpeedUp>(start, "FASTER WALK", "Play");
    // The controller reaches its panels through these references, so both panels must be built
    // first.
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
}

void RegisterScenes() {
    // Passes the builder without calling it; nothing is built at registration.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildBalanceScene);
}

}  // namespace Game10
