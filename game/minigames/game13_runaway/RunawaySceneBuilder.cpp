/*
 * Assembles the runner level in code and registers the builder with the scene table.
 * BuildRunawayScene creates the game master and the collision layers first, then the light and the
 * road, the input, the crowd, the camera, and at last the controller and its panels. The pieces
 * are wired by pointer as they appear, so the order matters: the crowd needs the player, the
 * camera needs the crowd's centre, and the stick reaches the player only once the panels exist.
 * Speeds, limits and member spots come from RunawayTuning.
 */
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMaster.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game13_runaway/BoosterAddMembers.h"
#include "game/minigames/game13_runaway/CrowdBuilder.h"
#include "game/minigames/game13_runaway/FinalRoad.h"
#include "game/minigames/game13_runaway/Game13Controller.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MembersManager.h"
#include "game/minigames/game13_runaway/PanelInGame.h"
#include "game/minigames/game13_runaway/PanelInGameBuilder.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/minigames/game13_runaway/RoadBuilder.h"
#include "game/minigames/game13_runaway/RunawayTuning.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

namespace Game13 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = RunawayTuning;

// Shared by the fog and the main camera, so the two keep the same tint.
constexpr Color kSky = Color::Hex(0xA8DCF5);

void BuildLight(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.64f, 0.66f, 0.72f, 1.f),
                              .fog = SceneProps::Fog{kSky, 40.f, 95.f},
                              .shadowDistance = 30.f,
                              .sunEuler = {55, -35, 0},
                              .sunIntensity = 0.85f});
}

void BuildCamera(engine::Scene& scene, Transform* centre) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 60.f, 130.f});
    GameObject* go = camera->gameObject();
    // The same offsets as the virtual camera below, so the main camera already stands on the pose
    // it is to follow from. From 8.5 up and 8 behind, aimed 5 ahead, it looks down at about 33
    // degrees (8.5 over 13). A change to one set of offsets belongs in the other too.
    go->transform()->SetPosition(centre->position() + Vector3{0, 8.5f, -8.f});
    go->transform()->LookAt(centre->position() + Vector3{0, 0, 5.f});
    go->AddComponent<engine::CameraBrain>()->defaultBlend = {engine::CameraBlend::Style::EaseInOut, 1.f};

    GameObject* roadCam = GameObject::Create("RoadCam", scene);
    auto* vcam = roadCam->AddComponent<engine::VirtualCamera>();
    vcam->priority = 10;
    vcam->fieldOfView = 60.f;
    // Both targets are the crowd's centre, an object of its own, so the loss of a single member
    // does not take the camera's target away.
    vcam->follow = centre;
    vcam->followOffset = {0, 8.5f, -8.f};
    vcam->lookAt = centre;
    vcam->lookAtOffset = {0, 0, 5.f};
    vcam->positionDamping = 0.35f;
    vcam->rotationDamping = 0.2f;
}

// The crowd: its manager, the input, the centre the camera follows, the start member, the template
// and the grey members waiting on the road.
MembersManager* BuildCrowd(engine::Scene& scene, PlayerController* player) {
    Transform* crowd = GameObject::Create("Crowd", scene)->transform();
    auto* manager = GameObject::Create("MembersManager", crowd)->AddComponent<MembersManager>();
    manager->playerController = player;
    Transform* centre = GameObject::Create("CenterPoint", crowd)->transform();
    manager->CenterPoint = centre;

    // Built with the same arguments as the start member but switched off at once, so it stays out
    // of play while the manager holds it.
    Member* templateMember = CrowdBuilder::BuildMember("MemberTemplate", crowd, {0, 0, 0}, false);
    templateMember->gameObject()->SetActive(false);
    manager->memberTemplate = templateMember;
    manager->startMember = CrowdBuilder::BuildMember("StartMember", crowd, {0, 0, 0}, false);

    Transform* waiting = GameObject::Create("GreyMembers", scene)->transform();
    int n = 0;
    // The names run from GreyMember0 to GreyMember23. The last argument, true here, sets these
    // members apart from the template and the start member.
    for (const RunawayTuning::Spot& spot : T::kGreyMembers)
        CrowdBuilder::BuildMember("GreyMember" + std::to_string(n++), waiting, {spot.x, 0, spot.z}, true);
    return manager;
}

void BuildWinFx(engine::Scene& scene, Game13Controller* control) {
    // The confetti hangs 4 above the road, 2 short of the midpoint between the two gathering
    // spots: (118 + 125) * 0.5 - 2 gives z = 119.5. It follows along when either spot is moved in
    // the tuning.
    control->fxWin =
        SceneProps::WinConfetti(scene, {0, 4.f, (T::kPointMembersZ + T::kPointJanitorsZ) * 0.5f - 2.f},
                                {.name = "FxWin"})
            ->gameObject();
}

}  // namespace

void BuildRunawayScene(engine::Scene& scene) {
    GameMaster* master = CreateGameMaster(scene, true);
    engine::Layers::SetName(CrowdBuilder::kMemberLayer, "Member");
    engine::Layers::SetName(CrowdBuilder::kRoadLayer, "Road");
    // Members run close together, so contacts within their layer are ignored; the road has a
    // separate layer and is not affected by this call.
    engine::Physics::IgnoreLayerCollision(CrowdBuilder::kMemberLayer, CrowdBuilder::kMemberLayer);
    BuildLight(scene);
    RoadBuilder::BuildRoad(scene);
    RoadBuilder::BuildHazards(scene);
    RoadBuilder::BuildFinalRoad(scene);

    auto* player = GameObject::Create("PlayerController", scene)->AddComponent<PlayerController>();
    player->speedForward = T::kSpeedForward;
    player->maxAngleRotate = T::kMaxAngleRotate;
    // Symmetric about the middle of the road, from -3 to 3. The road's half width is 3.6, which
    // leaves 0.6 of ground beside a member at the bound.
    player->LimitHorizontal = {-T::kRoadLimit, T::kRoadLimit};
    // The input stops with every loss and takes over again on a revive.
    master->OnGameOver.Add(player, &PlayerController::Die);
    MembersManager* manager = BuildCrowd(scene, player);
    BuildCamera(scene, manager->CenterPoint.get());

    auto* control = GameObject::Create("Game13Controller", scene)->AddComponent<Game13Controller>();
    BuildWinFx(scene, control);

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    player->joystick = hud.joystick;
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "RUNAWAY CROWD", "GATHER A CROWD, BEAT THE CASTLE");
    // The offer is attached to the start panel, so BuildLevelPanels has to run first.
    AddPreGameBooster<BoosterAddMembers>(start, "+3 MEMBERS", "Play");
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
}

void RegisterScenes() {
    // The index is 14 while the name begins with 13, so neither can be worked out from the other.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildRunawayScene);
}

}  // namespace Game13
