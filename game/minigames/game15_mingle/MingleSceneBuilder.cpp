/*
 * Assembles the level scene and wires its objects together. The light and the ring come first,
 * then a check of the mingles against the rooms, then the player and bots, the control, the
 * cameras and the interface. Later steps use what earlier ones return: the crowd needs the hall,
 * the cameras need the player's transform, and the control gathers references to nearly
 * everything. The scene is built when the scene table calls the registered function, not at
 * registration.
 */
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game15_mingle/BoosterSpeed.h"
#include "game/minigames/game15_mingle/CrowdBuilder.h"
#include "game/minigames/game15_mingle/Game15Control.h"
#include "game/minigames/game15_mingle/MingleTuning.h"
#include "game/minigames/game15_mingle/PanelInGameBuilder.h"
#include "game/minigames/game15_mingle/RingBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

namespace Game15 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = MingleTuning;

constexpr Color kSky = Color::Hex(0x2A1B3D);

// Places the camera at its offset from the target at once, so it does not start from the origin.
// With the player at (0, 0, 22), the start offset (0, 22, -18) puts the camera at (0, 22, 4).
engine::GameObject* VirtualCamera(const char* name, engine::Scene& scene, Transform* target, Vector3 offset,
                                  float fieldOfView, float damping) {
    GameObject* go = GameObject::Create(name, scene);
    go->transform()->SetPosition(target->position() + offset);
    auto* vcam = go->AddComponent<engine::VirtualCamera>();
    vcam->follow = target;
    vcam->lookAt = target;
    vcam->followOffset = offset;
    // Aims one unit above the target's origin, at the character's body instead of its feet.
    vcam->lookAtOffset = {0, 1.f, 0};
    vcam->fieldOfView = fieldOfView;
    vcam->positionDamping = damping;
    vcam->rotationDamping = damping;
    return go;
}

CameraController* BuildCameras(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 200.f});
    GameObject* main = camera->gameObject();
    // Switching between the three cameras eases over one second by default.
    main->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::CameraBlend::Style::EaseInOut, 1.f};

    auto* controller = GameObject::Create("CameraController", scene)->AddComponent<CameraController>();
    // Start: over the player's shoulder, the hall and the rooms it faces; Play: high behind the
    // runner, the doorways in view; Room: close, inside a room.
    controller->camPos = {VirtualCamera("CamStart", scene, player, {0, 22.f, -18.f}, 58.f, 0.f),
                          VirtualCamera("CamPlay", scene, player, {0, 17.f, -13.f}, 55.f, 0.25f),
                          VirtualCamera("CamRoom", scene, player, {0, 10.f, -8.f}, 55.f, 0.35f)};
    // Comes after camPos is filled, so the controller already has its cameras when the first one
    // is chosen.
    controller->SetCameraType(CamType::Start);
    return controller;
}

LightController* BuildLight(engine::Scene& scene) {
    // These settings are static and not tied to this scene, so the hall sets its own values
    // outright.
    engine::RenderSettings::ambientLight = Color(0.5f, 0.48f, 0.56f, 1.f);
    engine::RenderSettings::fog = false;
    engine::RenderSettings::shadowDistance = 40.f;
    GameObject* sun = SceneProps::Sun(scene, {58, -25, 0}, 0.9f);
    auto* light = GameObject::Create("LightController", scene)->AddComponent<LightController>();
    light->lightSource = sun->GetComponent<engine::Light>();
    // Replaces the defaults declared in LightController; a change to those defaults has no effect
    // on this scene.
    light->grayColor = Color(0.62f, 0.62f, 0.68f, 1.f);
    light->redColor = Color(1.f, 0.28f, 0.3f, 1.f);
    light->duration = T::kLightPulse;
    return light;
}

// The room with the fewest spots sets the limit for the check: counts of 6, 5 and 8 give 5. Null
// rooms are skipped, and an empty list gives 0 instead of the large starting value.
int SmallestSpotCount(const RoomManager& rooms) {
    int smallest = 1 << 30;
    for (const auto& room : rooms.rooms)
        if (const Room* r = room.get()) smallest = std::min(smallest, r->SpotCount());
    return rooms.rooms.empty() ? 0 : smallest;
}

}  // namespace

void BuildMingleScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    LightController* light = BuildLight(scene);
    const Vector3 startPos{0, 0, T::kStartZ};
    // The player faces +z from its start: room 0 stands straight ahead.
    const RingBuilder::Parts ring = RingBuilder::Build(scene, 0.f);
    const std::vector<int> mingles = T::Mingles();
    // An empty answer means the tuning fits the rooms. Otherwise the reason is thrown before any
    // character is built, so a bad set of mingles stops the scene at load and not in the middle of
    // a game.
    if (const std::string why =
            CheckMingleScene(mingles, static_cast<int>(ring.roomManager->rooms.size()),
                             SmallestSpotCount(*ring.roomManager), ring.roomManager->specialRoomCount);
        !why.empty())
        throw std::invalid_argument("Mingle: " + why);

    PlayerController* player = CrowdBuilder::BuildPlayer(scene, startPos, T::kPlayerSpeed);
    player->hall = ring.hall;
    auto* botsGo = GameObject::Create("BotManager", scene);
    auto* bots = botsGo->AddComponent<BotManager>();
    bots->roomManager = ring.roomManager;
    bots->hall = ring.hall;
    // Bots are children of the BotManager object and are named by index, Bot0 to Bot39 for a count
    // of 40.
    for (int i = 0; i < T::kBots; ++i)
        bots->bots.push_back(CrowdBuilder::BuildBot(botsGo->transform(), i, T::kBotSpeed));

    auto* control = GameObject::Create("Game15Control", scene)->AddComponent<Game15Control>();
    control->roomManager = ring.roomManager;
    control->playerController = player;
    control->botManager = bots;
    // The cameras follow and look at the player's transform, so the player must exist by now.
    control->cameraController = BuildCameras(scene, player->transform());
    control->lightController = light;
    // The tuning overrides the control's own defaults: runTime becomes 12 seconds here, not the 9
    // in its declaration.
    control->speed = T::kSpeed;
    control->runTime = T::kRunTime;
    control->mingles = mingles;

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    // The display's parts are split by user: the control drives the views and the pass sign, while
    // the player gets the stick, the hint and the booster button.
    control->countdownView = hud.countdown;
    control->numberRequirementView = hud.number;
    control->winsInARowView = hud.wins;
    control->passText = hud.passText;
    player->joystick = hud.joystick;
    player->tut = hud.tut;
    player->boosterSpeedInGame = hud.booster;
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "MINGLE", "GET INTO A ROOM OF THE RIGHT SIZE");
    AddPreGameBooster<BoosterSpeed>(start, "FASTER RUN", "Arrow");
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
    // Built last on the canvas, so the flash lies above the panels made before it.
    control->blackFlash = BuildBlackFlash(canvas, T::kFlashTime);
}

// Ties the index and name to the builder; this must run before the scene is loaded by either of
// them.
void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildMingleScene);
}

}  // namespace Game15
