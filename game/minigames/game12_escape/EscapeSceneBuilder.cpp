/*
 * Builds the playable level from code, and RegisterScenes hands that builder to the scene table
 * under kSceneIndex and kSceneName. BuildEscapeScene sets the order: the compound and hazards
 * first, then the leader, staff, guards and van, then the controller, the camera and the panels.
 * Later steps need what earlier ones return: the camera follows the leader's transform, the leader
 * gets its joystick from the heads-up display, and the controller gets both panels.
 */
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game12_escape/BoosterSpeedUp.h"
#include "game/minigames/game12_escape/BoosterSpeedUpIngame.h"
#include "game/minigames/game12_escape/CompoundBuilder.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/Game12Controller.h"
#include "game/minigames/game12_escape/GuardPatrols.h"
#include "game/minigames/game12_escape/PanelInGameBuilder.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/SquadBuilder.h"
#include "game/minigames/game12_escape/VanBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

namespace Game12 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using T = EscapeTuning;

constexpr Color kSky = Color::Hex(0x1E2633);

struct StaffSpot {
    Vector3 at;
    float yaw;
};

// Off the straight route, in pairs or alone by the walls, where no cone sweeps them.
constexpr StaffSpot kStaff[] = {
    {{-4.6f, 0, 4.0f}, 120.f},  {{-5.4f, 0, 5.2f}, 150.f},  {{4.6f, 0, 5.4f}, 240.f},
    {{5.4f, 0, 6.6f}, 210.f},   {{-5.4f, 0, 12.2f}, 100.f}, {{5.4f, 0, 12.6f}, 260.f},
    {{-4.8f, 0, 21.0f}, 130.f}, {{4.8f, 0, 21.6f}, 230.f},  {{-5.2f, 0, 28.6f}, 90.f},
    {{5.2f, 0, 29.6f}, 270.f},  {{5.4f, 0, 35.6f}, 250.f},  {{-5.4f, 0, 41.4f}, 120.f},
};

// Both floors start live, and both buttons lie at a lower z than their floor: 13.6 for the one
// from 15 to 18, and 36 for the one from 37.5 to 39.5.
void BuildHazards(engine::Scene& scene) {
    auto* root = GameObject::Create("Hazards", scene)->transform();
    // Across the whole yard: its button by the left wall before it.
    BuildElectricFloor(root, "ElectricFloor1", {-T::kHalfWidth, 15.f}, {T::kHalfWidth, 18.f}, true,
                       {-5.3f, 0, 13.6f});
    // Over the left of the last yard; the open lane on the right is the last guard's.
    BuildElectricFloor(root, "ElectricFloor2", {-T::kHalfWidth, 37.5f}, {2.f, 39.5f}, true, {-5.5f, 0, 36.f});
}

void BuildStaffs(engine::Scene& scene) {
    auto* root = GameObject::Create("Staffs", scene)->transform();
    int index = 0;
    // The index follows the table order, so inserting a spot changes the index of those after it.
    for (const StaffSpot& spot : kStaff) BuildStaff(root, index++, spot.at, spot.yaw);
}

void BuildCamera(engine::Scene& scene, engine::Transform* leader) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 120.f});
    auto* go = camera->gameObject();
    // Same offsets as the follow camera below, so the camera starts out with that view; change
    // them together. From 13.5 up and 10 behind the aim point, it looks down at about 53 degrees.
    go->transform()->SetPosition(leader->position() + Vector3{0, 13.5f, -7.5f});
    go->transform()->LookAt(leader->position() + Vector3{0, 0, 2.5f});
    auto* brain = go->AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {engine::CameraBlend::Style::EaseInOut, 1.2f};

    auto* follow = GameObject::Create("FollowCam", scene)->AddComponent<engine::VirtualCamera>();
    follow->follow = leader;
    follow->followOffset = {0, 13.5f, -7.5f};
    follow->lookAt = leader;
    follow->lookAtOffset = {0, 0, 2.5f};
    follow->positionDamping = 0.35f;
    follow->rotationDamping = 0.35f;
    follow->fieldOfView = 55.f;
}

void BuildLight(engine::Scene& scene) {
    // Fields not named here keep the defaults of the settings type.
    SceneProps::Light(scene, {.ambient = Color(0.6f, 0.62f, 0.7f, 1.f),
                              .shadowDistance = 30.f,
                              .sunEuler = {55, -35, 0},
                              .sunIntensity = 0.85f});
}

}  // namespace

void BuildEscapeScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    // Bodies on the staff layer pass through those on the van's layer instead of being stopped by
    // them.
    engine::Physics::IgnoreLayerCollision(T::kStaffLayer, T::kVanLayer);
    BuildLight(scene);
    BuildCompound(scene);
    BuildHazards(scene);

    PlayerController* leader = BuildLeader(scene, T::kStart);
    BuildStaffs(scene);
    BuildGuards(scene);
    BuildVan(scene, T::kVan);

    auto* control = GameObject::Create("Game12Controller", scene)->AddComponent<Game12Controller>();
    control->currentTime = T::kTime;
    // The confetti sits three units above the van's position and three towards the front wall.
    control->fxWin =
        SceneProps::WinConfetti(scene, T::kVan + Vector3{0, 3.f, -3.f}, {.name = "FxWin"})->gameObject();
    BuildCamera(scene, leader->transform());

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    leader->joystick = hud.joystick;
    const PanelStartParts start = BuildLevelPanels(scene, canvas, "ESCAPE", "LEAD THE SQUAD TO THE VAN");
    // Needs the parts of the start panel, hence after BuildLevelPanels.
    AddPreGameBooster<BoosterSpeedUp>(start, "FASTER SQUAD", "Arrow");
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
}

void RegisterScenes() {
    // Passes the function itself, not a built scene.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildEscapeScene);
}

}  // namespace Game12
