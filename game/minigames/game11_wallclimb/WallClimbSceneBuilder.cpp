/*
 * Assembles the playable level scene and registers it together with its maps. The tuning values
 * are checked first; then come the game master, light, climber, control object and camera rig, and
 * last the canvas with its panels. Game11Control is the hub: it receives the level records, the
 * climber, both panels and the start button. The wall is not built here, because each map is a
 * scene of its own, registered under its name.
 */
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/follow/CameraManager.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game11_wallclimb/CameraControl.h"
#include "game/minigames/game11_wallclimb/ClimberBuilder.h"
#include "game/minigames/game11_wallclimb/Game11Control.h"
#include "game/minigames/game11_wallclimb/PanelInGameBuilder.h"
#include "game/minigames/game11_wallclimb/PlayerControl.h"
#include "game/minigames/game11_wallclimb/WallClimbTuning.h"
#include "game/minigames/game11_wallclimb/WallMapBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

namespace Game11 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = WallClimbTuning;

constexpr Color kSky = Color::Hex(0x9FD3F5);

Transform* Point(const std::string& name, engine::Scene& scene, Vector3 at) {
    auto* point = GameObject::Create(name, scene)->transform();
    point->SetPosition(at);
    return point;
}

void BuildCameraRig(engine::Scene& scene, Transform* climber) {
    auto* rig = GameObject::Create("CameraRig", scene);
    // The offset is added to the climber's x and y, but z is taken as it stands, so the rig's
    // depth does not depend on how far the climber leans from the wall.
    rig->transform()->SetPosition({climber->position().x + T::kCameraOffset.x,
                                   climber->position().y + T::kCameraOffset.y, T::kCameraOffset.z});
    // Shot from before the view toward the landing; it rides with the rig as it zooms in.
    SceneProps::WinConfetti(rig->transform(), {0, -1.2f, 6.5f}, {.ridesAlong = true});

    engine::Camera* camera = MainCamera::Create(rig->transform(), {kSky, T::kFieldOfView, 120.f});
    auto* go = camera->gameObject();
    go->AddComponent<CameraManager>()->_valueShake = T::kValueShake;

    auto* control = rig->AddComponent<CameraControl>();
    control->_target = climber;
    control->_speedFollow = T::kCameraFollowSpeed;
    // Keeps the rig's opening position as a separate point, which stays put when the rig moves.
    control->_posStartFollow = Point("PosStartFollow", scene, rig->transform()->position());
    control->_posCamWin = Point("PosCamWin", scene, {0, 30.f, -12.f});
}

void BuildLight(engine::Scene& scene) {
    // The fog has the sky's colour, so distant parts of the wall fade into the background.
    SceneProps::Light(scene, {.ambient = Color(0.66f, 0.68f, 0.74f, 1.f),
                              .fog = SceneProps::Fog{kSky, 30.f, 70.f},
                              .shadowDistance = 35.f,
                              .sunEuler = {40, -25, 0},
                              .sunIntensity = 0.85f});
}

}  // namespace

// An empty result means the setup can be played. The comparisons are negated so that a NaN time or
// speed is refused as well.
std::string CheckSetup(const std::vector<GameLevel>& levels, float speedFlyUp) {
    if (levels.empty()) return "no level records";
    for (const GameLevel& level : levels) {
        if (level.Map.empty()) return "a level record names no map";
        if (!(level.Time > 0.f)) return "a level record has no time";
    }
    // PlayerControl::Fly divides the rise by this speed, so 0 would leave a flight without a
    // finite duration.
    if (!(speedFlyUp > 0.f)) return "the climber's upward speed must be above 0";
    return {};
}

void BuildWallClimbScene(engine::Scene& scene) {
    const std::vector<GameLevel> levels = T::Levels();
    // Checked before anything is created, so a refused setup adds nothing to the scene.
    if (const std::string why = CheckSetup(levels, T::kSpeedFlyUp); !why.empty())
        throw std::invalid_argument("Wall climb: " + why);
    CreateGameMaster(scene, true);
    BuildLight(scene);

    PlayerControl* player = BuildClimber(scene);
    auto* control = GameObject::Create("Game11Control", scene)->AddComponent<Game11Control>();
    control->_allGameLevels = levels;
    control->_playerControl = player;
    // Comes after the climber, whose position places the rig and whose transform becomes the
    // camera's target.
    BuildCameraRig(scene, player->transform());

    auto* canvas = BuildLevelCanvas();
    control->PanelInGame = BuildPanelInGame(canvas);
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "WALL CLIMB", "SWIPE DOWN TO LEAP, TAP TO STICK", false);
    control->PanelStart = start.panel;
    control->_btnStart = start.startButton;
}

void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildWallClimbScene);
    // The lambda keeps a reference to the map. That holds because WallMaps returns a static
    // vector, which outlives this call. The names registered here must match the Map names in
    // WallClimbTuning::Levels.
    for (const WallMap& map : WallMaps())
        engine::SceneTable::RegisterNamed(map.name,
                                          [&map](engine::Scene& scene) { BuildWallMap(scene, map); });
}

}  // namespace Game11
