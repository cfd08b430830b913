/*
 * Builds the whole marbles scene in code and wires its parts together. The yard comes first,
 * because its hole and bounds go into the control and into the ball templates of both sides. The
 * two throwers, the guard and the camera stations follow, and then the canvas, whose swipe input
 * needs the camera and the player's ball position. References are handed over directly as each
 * part is made, so a part has to be built before the one that uses it.
 */
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/Humanoid.h"
#include "engine/core/SceneManager.h"
#include "engine/mesh/Primitives.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMaster.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game04_marbles/BallBuilder.h"
#include "game/minigames/game04_marbles/BoosterDirectionBall.h"
#include "game/minigames/game04_marbles/BoosterDirectionBallInGame.h"
#include "game/minigames/game04_marbles/CameraControl.h"
#include "game/minigames/game04_marbles/EnemyController.h"
#include "game/minigames/game04_marbles/Game4Control.h"
#include "game/minigames/game04_marbles/MarblesTuning.h"
#include "game/minigames/game04_marbles/PanelInGameBuilder.h"
#include "game/minigames/game04_marbles/YardBuilder.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "game/shell/components/BloodEffects.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/panels/PanelSettingBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "game/shell/sound/SoundManagerByString.h"
#include "game/shell/ui/ShellUi.h"

namespace Game4 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = MarblesTuning;
using CamType = Game4Control::CameraPosType;

constexpr Color kSky = Color::Hex(0x9ED8F5);
constexpr Color kPlayerBall = Color::Hex(0x2F7BFF);
constexpr Color kBotBall = Color::Hex(0xF0437E);

// The yaw that turns +z toward `to` from `from`, degrees.
float YawToward(Vector3 from, Vector3 to) {
    // Height is ignored. With x as the first argument, a target straight along +z gives 0 degrees,
    // one along +x gives 90 and one along -x gives -90.
    return std::atan2(to.x - from.x, to.z - from.z) * 180.f / 3.14159265f;
}

// The blood is shown at this transform; a character without a humanoid falls back to its root, so
// there is still a place for it. The character itself must not be null.
engine::Transform* Hips(const Plinkar::Character* character) {
    auto* humanoid = character->gameObject()->GetComponent<engine::Humanoid>();
    return humanoid ? humanoid->bone(engine::HumanBone::Hips) : character->transform();
}

void BuildLight(engine::Scene& scene) {
    // The fog has the same colour as the camera's background, so distant ground fades into the sky
    // without an edge.
    SceneProps::Light(scene, {.ambient = Color(0.6f, 0.63f, 0.68f, 1.f),
                              .fog = SceneProps::Fog{kSky, 22.f, 60.f},
                              .shadowDistance = 25.f,
                              .sunEuler = {50, -30, 0},
                              .sunIntensity = 0.8f});
}

PlayerControl* BuildPlayer(engine::Scene& scene, const engine::Bounds& yard) {
    auto* go = GameObject::Create("Player", scene);
    go->transform()->SetPosition(T::kPlayer);
    auto* player = go->AddComponent<PlayerControl>();
    Plinkar::Character* character = Plinkar::CharacterBuilder::Build(
        go->transform(), {.name = "Character", .skin = -1, .ragdoll = false});
    player->character = character;
    player->body = Hips(character);
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    player->_fxBlood = blood.splash;
    player->bloodPS = blood.pool;
    player->desiredBallLaunchAngle = T::kPlayerLaunchAngle;
    auto* create = GameObject::Create("PosCreateBall", scene)->transform();
    create->SetPosition(T::kPlayerBall);
    player->_posCreateBall = create;
    // The last value is isEnemy. The bot's template differs from this one only in that flag, the
    // name, the colour and the mass, and both sides share the yard bounds.
    player->_ballPrefab = BallPrefab({"PlayerBall", kPlayerBall, T::kPlayerBallMass, false}, yard);
    return player;
}

BotController* BuildBot(engine::Scene& scene, const engine::Bounds& yard) {
    auto* go = GameObject::Create("Bot", scene);
    go->transform()->SetPosition(T::kBot);
    // Half the yaw leaves the bot turned midway between +z and the hole: with the hole at 40
    // degrees it faces 20.
    go->transform()->SetEulerAngles({0, YawToward(T::kBot, T::kHole) * 0.5f, 0});
    auto* bot = go->AddComponent<BotController>();
    Plinkar::Character* character =
        Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0, .ragdoll = false});
    bot->character = character;
    bot->body = Hips(character);
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    bot->fxBlood = blood.splash;
    bot->bloodPS = blood.pool;
    bot->delayFlyBall = T::kBotReleaseDelay;

    auto* hand = GameObject::Create("BallInHand", scene);
    hand->transform()->SetPosition(T::kBotHand);
    SceneProps::Prop("Marble", hand->transform(), engine::Primitives::Sphere(T::kBallRadius, 20, 14),
                     kBotBall, {0, 0, 0});
    // Hidden until BotController::ThrowBall shows it for the wind-up. It has no Ball script, so it
    // takes no part in the counting.
    hand->SetActive(false);
    bot->ballInHand = hand;

    auto* fly = GameObject::Create("BallFly", scene)->AddComponent<BallFly>();
    // The same point as the marble in the hand, so the thrown ball appears where that one
    // vanishes.
    fly->transform()->SetPosition(T::kBotHand);
    // The launcher serves as its own creation point, so moving it also moves where the balls
    // start.
    fly->posCreateBall = fly->transform();
    fly->ballPrefab = BallPrefab({"BotBall", kBotBall, T::kBotBallMass, true}, yard);
    fly->desiredBallLaunchAngle = T::kBotLaunchAngle;
    fly->tiltRatio = T::kBotTilt;
    fly->forceValue = T::kBotForce;
    fly->forceAllowance = T::kBotForceAllowance;
    bot->ballFly = fly;
    return bot;
}

void BuildGuard(engine::Scene& scene) {
    auto* go = GameObject::Create("Guard", scene);
    go->transform()->SetPosition(T::kGuard);
    // Faces -z until the result turns it.
    go->transform()->SetEulerAngles({0, 180, 0});
    auto* guard = go->AddComponent<EnemyController>();
    guard->soldier = Plinkar::SoldierBuilder::Build(go->transform(), {.name = "Soldier", .ragdoll = false});
    // The player's win points the guard at the bot and the player's loss at the player. The yaws
    // are worked out from fixed positions, so they have to be set again if a character is moved.
    guard->winRotation = {0, YawToward(T::kGuard, T::kBot), 0};
    guard->loseRotation = {0, YawToward(T::kGuard, T::kPlayer), 0};
}

GameObject* Station(const char* name, Vector3 at, Vector3 look, float fov) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    // LookAt works from the current position, so the station is placed first.
    go->transform()->LookAt(look);
    go->AddComponent<engine::VirtualCamera>()->fieldOfView = fov;
    // Stations start switched off, and Game4Control::SetCamPos turns on the one it wants.
    go->SetActive(false);
    return go;
}

engine::Camera* BuildCamera(Game4Control* control) {
    engine::Camera* camera = MainCamera::Create(nullptr, {kSky, 55.f, 150.f});
    auto* go = camera->gameObject();
    auto* brain = go->AddComponent<engine::CameraBrain>();
    brain->defaultBlend = {engine::CameraBlend::Style::EaseInOut, T::kCameraBlend};
    // The control reads the blend time from this brain to know when the swipe region can be
    // placed.
    control->_cameraBrain = brain;

    // The win effect, first child of the rig.
    SceneProps::WinConfetti(go->transform(), {0, -1.2f, 3.5f}, {.ridesAlong = true});
    auto* rig = go->AddComponent<CameraControl>();

    const Vector3 playerChest = T::kPlayer + Vector3{0, 1.f, 0};
    // Sized for the four CameraPosType values, because each station is stored at its enum index
    // and SetCamPos looks it up by that same index.
    control->camPositions.resize(4);
    control->camPositions[static_cast<int>(CamType::Start)] =
        Station("CamStart", {2.3f, 1.75f, 3.1f}, {0.05f, 0.8f, -0.3f}, 50.f);
    control->camPositions[static_cast<int>(CamType::Play)] =
        Station("CamPlay", {0.1f, 3.1f, -3.3f}, {0.f, 0.f, 2.6f}, 55.f);
    // Stands on the +z side of the player and looks back at the chest, so the winner is seen from
    // the front.
    control->camPositions[static_cast<int>(CamType::Win)] =
        Station("CamWin", T::kPlayer + Vector3{0.6f, 1.5f, 2.6f}, playerChest, 50.f);
    // Stands behind and above the player and looks along +z past them, so the view takes in the
    // field beyond.
    control->camPositions[static_cast<int>(CamType::Lose)] = Station(
        "CamLose", T::kPlayer + Vector3{-1.2f, 2.4f, -3.2f}, T::kPlayer + Vector3{0.45f, 0.2f, 2.2f}, 55.f);
    rig->_posCamWinLose = control->camPositions[static_cast<int>(CamType::Win)]->transform();
    return camera;
}

}  // namespace

void BuildMarblesScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    BuildLight(scene);
    const YardParts yard = BuildYard(scene);

    auto* control = GameObject::Create("Game4Control", scene)->AddComponent<Game4Control>();
    // The values are PlayerBall, EnemyBall and EnemyBallInGoal, so the third level has three balls
    // of the bot's with one of them in the hole.
    control->_allLevels = {{0, 0, 0}, {0, 2, 0}, {0, 3, 1}};
    control->_posHole = yard.hole;
    control->_enemyBallPrefab = EnemyBallPrefab();
    // Offsets from the hole, not world positions: up to 1.2 to either side in x, and between 0.6
    // and 1.6 before or behind it in z.
    control->_randomPosEnemyX = {-1.2f, 1.2f};
    control->_randomPosEnemyZ = {0.6f, 1.6f};

    PlayerControl* player = BuildPlayer(scene, yard.yard);
    BotController* bot = BuildBot(scene, yard.yard);
    player->botController = bot;
    control->_playerControl = player;
    control->_botController = bot;
    BuildGuard(scene);
    engine::Camera* camera = BuildCamera(control);

    auto* canvas = BuildLevelCanvas();
    // Takes the camera and the player's creation point, so it comes after BuildCamera and
    // BuildPlayer.
    const PanelInGameParts hud = BuildPanelInGame(canvas, camera, player->_posCreateBall.get());
    // The player and the control share one input object: the control opens its region after the
    // camera blend, and the player control holds it for the throws.
    player->inputThrowBall = hud.input;
    control->inputThrowBall = hud.input;
    const PanelSettingParts setting = BuildPanelSetting();
    const PanelShopParts shop = BuildPanelShop();
    // The start panel is given the shop and setting panels, so those two are built before it.
    const PanelStartParts start =
        BuildPanelStart(canvas, "MARBLES", "MORE BALLS IN THE HOLE WINS", shop.panel, setting.panel);
    UIButtonBooster* offer =
        AddBoosterOffer(BuildBoosterHolder(start.boosterSlot), nullptr, "+1 BALL", kMarbleSprite);
    // This booster starts the game itself when used, so taking the offer also leaves the start
    // panel.
    offer->booster = offer->gameObject()->AddComponent<BoosterDirectionBall>();
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
    // The control hides this object when the result is in.
    hud.panel->_booster = hud.booster->gameObject();
    BuildReviveOffer();
    SoundManagerByString::Create(scene);
}

void RegisterScenes() {
    // The builder is passed on without being called, so registering creates no objects.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildMarblesScene);
}

}  // namespace Game4
