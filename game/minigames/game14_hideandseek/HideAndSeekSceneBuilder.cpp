/*
 * Builds the whole level in one pass: yard, characters, camera, canvas and panels, then the links
 * between them. Order matters, because later steps use what earlier ones return: the camera needs
 * the player's transform, the player needs the display's joystick, and the controller and
 * UIController need the finished panels. The view's values are checked before anything is created.
 */
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/core/view/FieldOfView.h"
#include "game/minigames/game14_hideandseek/BoosterSpeed.h"
#include "game/minigames/game14_hideandseek/CameraController.h"
#include "game/minigames/game14_hideandseek/CharactersBuilder.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/minigames/game14_hideandseek/HideAndSeekTuning.h"
#include "game/minigames/game14_hideandseek/PanelInGame.h"
#include "game/minigames/game14_hideandseek/PanelInGameBuilder.h"
#include "game/minigames/game14_hideandseek/UIController.h"
#include "game/minigames/game14_hideandseek/YardBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

namespace Game14 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = HideAndSeekTuning;

constexpr Color kSky = Color::Hex(0x23313F);

// Where the hiders stand in the lobby, beside the player, facing the seeker.
constexpr Vector3 kPlayerStart{0, 0, -10.5f};
// The seeker starts 6.5 + 10.5 = 17 units from the player, well beyond its view radius of 6.5.
constexpr Vector3 kSeekerStart{0, 0, 6.5f};

// Needs the player already in place, since the win view is worked out from its current position
// and then hangs on it.
void BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 60.f, 120.f});
    auto* go = camera->gameObject();
    auto* views = GameObject::Create("CameraViews", scene)->transform();
    auto* control = go->AddComponent<CameraController>();
    control->_target = player;
    control->_speedFollow = T::kCameraFollowSpeed;
    control->_default = SceneProps::Marker("Default", views, {0, 34.f, -24.f}, {0, 0, 0});
    control->_intro = SceneProps::Marker("Intro", views, {0, 25.f, -23.f}, {0, 0, -1.5f});
    // Offsets are added to the player's start, so the two points here come to (0, 17, -17.5) and
    // (0, 0, -6.5).
    control->_start = SceneProps::Marker("Start", views, kPlayerStart + Vector3{0, 17.f, -7.f},
                                         kPlayerStart + Vector3{0, 0, 4.f});
    // On the player, which turns to face the camera at the win.
    control->_win = SceneProps::Marker("Win", player, player->position() + Vector3{0, 2.2f, -4.5f},
                                       player->position() + Vector3{0, 1.f, 0});
    // Placed around the start position and kept under the shared views object, so unlike the win
    // view it does not travel with the player.
    control->_lose = SceneProps::Marker("Lose", views, kPlayerStart + Vector3{0, 6.f, -6.f}, kPlayerStart);
    // Puts the camera on the default view at once, so it does not have to travel there first.
    go->transform()->SetPositionAndRotation(control->_default->position(), control->_default->rotation());
}

void BuildLight(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.6f, 0.6f, 0.66f, 1.f),
                              .shadowDistance = 40.f,
                              .sunEuler = {55, -35, 0},
                              .sunIntensity = 0.85f});
}

}  // namespace

// Returns the first problem found. The tests are written as "not above 0" so that a NaN, which
// fails every comparison, is refused as well.
std::string CheckView(float viewAngle, float viewRadius, float meshResolution) {
    if (!(viewAngle > 0.f)) return "the view angle is not above 0";
    if (!(viewRadius > 0.f)) return "the view radius is not above 0";
    // With the tuned values the product is 70 * 0.3 = 21, far above the single step required.
    if (FieldOfView::StepCount(viewAngle, meshResolution) < 1)
        return "the view angle times the mesh resolution gives no mesh step";
    return {};
}

void BuildHideAndSeekScene(engine::Scene& scene) {
    // Checked first, so a bad value throws while the scene is still untouched.
    if (const std::string why = CheckView(T::kViewAngle, T::kViewRadius, T::kMeshResolution); !why.empty())
        throw std::invalid_argument("Hide and seek: " + why);
    CreateGameMaster(scene, true);
    YardBuilder::NameLayers();
    BuildLight(scene);
    YardBuilder::Build(scene);

    auto* control = GameObject::Create("GameController", scene)->AddComponent<GameController>();
    control->PlayTime = T::kPlayTime;
    // The list holds the seeker first, then the hiders, then the player: 1 + 8 + 1 = 10 entries,
    // which PlayGame walks in that order.
    control->_characters.emplace_back(CharactersBuilder::Seeker(scene, kSeekerStart, 180.f));
    for (int i = 0; i < T::kHiders; ++i) {
        // Half the hiders stand on each side of the player: 0 to 3 at x = -1.2, -2.3, -3.4 and
        // -4.5, 4 to 7 at the same distances to the right, with odd ones 0.6 further forward. Keep
        // kHiders even and at least 2: a count of 1 would make the divisor 0, and with 9 the last
        // hider would land on the spot of hider 4.
        const float x =
            (i < T::kHiders / 2 ? -1.f : 1.f) * (1.2f + 1.1f * static_cast<float>(i % (T::kHiders / 2)));
        control->_characters.emplace_back(CharactersBuilder::Hider(
            scene, i, kPlayerStart + Vector3{x, 0, 0.6f * static_cast<float>(i % 2)}, 0.f));
    }
    PlayerController* player = CharactersBuilder::Player(scene, kPlayerStart, 0.f);
    control->_characters.emplace_back(player);
    BuildCamera(scene, player->transform());

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    // The player was built before the canvas, so its stick can only be connected now.
    player->_joystick = hud.joystick;
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "HIDE AND SEEK", "KEEP OUT OF THE SEEKER'S SIGHT");
    AddPreGameBooster<BoosterSpeed>(start, "FASTER", "Arrow");
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
    // The search runs at full speed: the count's end restores the time scale.
    control->OnCountTime.Add(hud.panel, &PanelInGame::PlayerStart);

    auto* ui = GameObject::Create("UIController", scene)->AddComponent<UIController>();
    ui->_panelStart = start.panel;
    ui->_panelInGame = hud.panel;
    // Searched for instead of being handed over by a builder, so the shop panel has to exist by
    // this point.
    ui->_panelShop = engine::Object::FindObjectOfType<PanelShop>(true);
}

void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildHideAndSeekScene);
}

}  // namespace Game14
