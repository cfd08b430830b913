/*
 * Assembles the whole arena scene in code: light, floor and walls, player, opponent template,
 * controller, camera and panels. The order follows the references, since the controller needs the
 * player and the spawner, the camera needs the player's transform, and the display fills in the
 * player's stick. RegisterScenes hands the builder to the scene table. A bad level table stops the
 * build before any object is made.
 */
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game09_counteract/BoosterMoreTime.h"
#include "game/minigames/game09_counteract/BoosterMoreTimeIngame.h"
#include "game/minigames/game09_counteract/BoosterSpeed.h"
#include "game/minigames/game09_counteract/BoosterSpeedIngame.h"
#include "game/minigames/game09_counteract/CameraControl.h"
#include "game/minigames/game09_counteract/CounteractTuning.h"
#include "game/minigames/game09_counteract/Game9Control.h"
#include "game/minigames/game09_counteract/PlayerControl.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/components/BloodEffects.h"
#include "game/shell/panels/LevelPanelsBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game9 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = CounteractTuning;

constexpr Color kSky = Color::Hex(0x2B2F3A);
constexpr Color kFloor = Color::Hex(0xE9D8B4);
constexpr Color kTile = Color::Hex(0xDCC79C);
constexpr Color kWall = Color::Hex(0xF0437E);
constexpr Color kArrow = Color::Hex(0xFF3B3B);

void BuildArena(engine::Scene& scene) {
    auto* arena = GameObject::Create("Arena", scene)->transform();
    // The floor reaches 1.5 units past the area the characters may walk in, so they stop short of
    // the walls.
    const float half = T::kArena + 1.5f;
    Block("Floor", arena, {0, -0.25f, 0}, {2 * half, 0.5f, 2 * half}, kFloor);
    // Indices from -5 to 5 with an even sum give a checkerboard of 61 tiles. They are 1.9 wide on
    // a pitch of 2, and their slight height keeps them from flickering against the floor.
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j)
            if ((i + j) % 2 == 0)
                Block("Tile", arena, {i * 2.f, 0.005f, j * 2.f}, {1.9f, 0.01f, 1.9f}, kTile);
    // The inner faces meet the floor's edge: the centre lies 0.3 outside it and the wall is 0.6
    // thick. WallX is 1.2 longer than the floor, which closes the corners.
    for (float side : {-1.f, 1.f}) {
        Block("WallX", arena, {side * (half + 0.3f), 0.8f, 0}, {0.6f, 1.6f, 2 * half + 1.2f}, kWall);
        Block("WallZ", arena, {0, 0.8f, side * (half + 0.3f)}, {2 * half, 1.6f, 0.6f}, kWall);
    }
}

// Makes the one opponent that the spawner holds as its template. It gets the same limits as the
// player, so both stay in one area.
GameObject* BuildEnemyTemplate(Transform* spawner) {
    auto* go = GameObject::Create("EnemyTemplate", spawner);
    auto* bot = go->AddComponent<EnemyBot>();
    bot->_speedMove = T::kEnemySpeed;
    bot->_rangleX = {-T::kArena, T::kArena};
    bot->_rangleZ = {-T::kArena, T::kArena};
    auto* box = go->AddComponent<engine::BoxCollider>();
    // A centre at 0.9 and a height of 1.8 stand the box on the ground.
    box->SetCenter({0, 0.9f, 0});
    box->SetSize({0.7f, 1.8f, 0.5f});
    bot->boxCollider = box;
    bot->character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = -1});
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    bot->_fxBlood = blood.splash;
    bot->bloodPS = blood.pool;
    bot->body = go->transform();
    // Switched off so the template itself takes no part in play.
    go->SetActive(false);
    return go;
}

CharacterControl* BuildPlayer(engine::Scene& scene) {
    auto* go = GameObject::Create("Player", scene);
    go->AddComponent<PlayerControl>();
    auto* player = go->AddComponent<CharacterControl>();
    player->_speedMove = T::kPlayerSpeed;
    player->_rangleAttack = T::kReach;
    player->_rangleX = {-T::kArena, T::kArena};
    player->_rangleZ = {-T::kArena, T::kArena};
    player->_intervalAttack = T::kInterval;
    player->character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0});
    player->_fxBlood = BloodEffects::Attach(go->transform()).splash;
    auto* arrow = GameObject::Create("ArrowTarget", go->transform());
    // The pivot sits at the player's feet, just above the floor, and the head lies 1.4 units in
    // front of it. Turning the pivot therefore swings the head round the player.
    arrow->transform()->SetLocalPosition({0, 0.05f, 0});
    Prop("Head", arrow->transform(), engine::Primitives::Cone(0.3f, 0.6f, 12), kArrow, {0, 0, 1.4f},
         {90, 0, 0});
    // Update turns this pivot, not the cone, whose own tilt of 90 degrees must stay.
    player->arrowTarget = arrow->transform();
    return player;
}

// The camera's first pose matters beyond the opening view, because the follow offset is measured
// from wherever it stands when following begins. The PosStartFollow marker repeats this pose, so
// the two must be changed together.
void BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 100.f});
    auto* go = camera->gameObject();
    go->transform()->SetPosition({0, 15.f, -8.5f});
    go->transform()->LookAt({0, 0, 0.5f});
    SceneProps::WinConfetti(go->transform(), {0, -1.f, 5.f});
    auto* control = go->AddComponent<CameraControl>();
    // The target is set here, but following still waits for StartFollow.
    control->_target = player;
    control->_speedFollow = T::kCameraFollowSpeed;
    control->_posStartFollow = SceneProps::Marker("PosStartFollow", scene, {0, 15.f, -8.5f}, {0, 0, 0.5f});
    control->_posCamWin = SceneProps::Marker("PosCamWin", scene, {0, 4.f, -6.f}, {0, 1.f, 0});
}

// Returns the panel and gives the stick back through the reference, which lets the caller store it
// straight in the player built earlier.
PanelInGame* BuildHud(const engine::Component* canvas, engine::Ref<engine::Joystick>& stick) {
    ShellUi::RegisterSprites();
    auto* root = ShellUi::FullScreen("PanelInGame", canvas);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    panel->_tmpTimeCounter =
        MiniGameUi::Clock("Clock", root, ShellUi::kTop, {0, -150}, {400, 150}, 82,
                          {ShellUi::kYellow, "Circle", ShellUi::kInk, ""}, "tmpTimeCounter", "30:0", 92);
    // The 720 by 64 fill inside the 744 by 88 track leaves a dark rim of 12 units on each side.
    auto* progress = ShellUi::Node("Progress", root, ShellUi::kTop, {0, -310}, {760, 104});
    ShellUi::Box("Track", progress, ShellUi::kCenter, {0, 0}, {744, 88}, ShellUi::kInk)->raycastTarget =
        false;
    auto* fill = ShellUi::Box("Fill", progress, ShellUi::kCenter, {0, 0}, {720, 64}, kArrow, "");
    fill->raycastTarget = false;
    // A filled image uncovers its width by amount instead of being stretched, and it starts empty
    // to match the "0/10" label.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    panel->_fillProgress = fill;
    panel->_tmpProgressValue = ShellUi::Label("tmpProgressValue", progress, "0/10", 54, ShellUi::kWhite,
                                              ShellUi::kCenter, {0, 2}, {720, 64});
    // The stick is built under this root, so hiding the panel also hides the stick and thereby
    // stops the player's Update.
    stick = MiniGameUi::FloatingJoystick(root);
    BuildIngameBooster<BoosterMoreTimeIngame>(root, "AddMoreTime", "+10 S", "Star", ShellUi::kTopRight,
                                              {-140, -540});
    BuildIngameBooster<BoosterSpeedIngame>(root, "IncreaseSpeed", "SPEED", "Arrow", ShellUi::kTopLeft,
                                           {140, -540});
    root->gameObject()->SetActive(false);
    return panel;
}

void BuildLight(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.62f, 0.6f, 0.66f, 1.f),
                              .shadowDistance = 35.f,
                              .sunEuler = {60, -30, 0},
                              .sunIntensity = 0.85f});
}

}  // namespace

// Returns an empty text when the table is usable, otherwise the first problem found. A goal of 0
// in the second record gives "level record 1 has a goal below 1", as records count from 0.
std::string CheckLevels(const std::vector<GameLevel>& levels) {
    if (levels.empty()) return "no level records";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string which = "level record " + std::to_string(i);
        if (levels[i].Goal < 1) return which + " has a goal below 1";
        if (levels[i].NumberEnemy < 1) return which + " has no opponents";
        // Written as a negated comparison so that a time that is not a number is refused along
        // with zero and negative ones.
        if (!(levels[i].Time > 0.f)) return which + " has no time";
    }
    return {};
}

void BuildCounteractScene(engine::Scene& scene) {
    const std::vector<GameLevel> levels = T::Levels();
    // Checked before anything is created, so a bad table throws and leaves the scene as it was.
    if (const std::string why = CheckLevels(levels); !why.empty())
        throw std::invalid_argument("Knife arena: " + why);
    CreateGameMaster(scene, true);
    BuildLight(scene);
    BuildArena(scene);

    CharacterControl* player = BuildPlayer(scene);
    auto* spawnerGo = GameObject::Create("EnemyHandle", scene);
    auto* spawner = spawnerGo->AddComponent<EnemyHandle>();
    // The template is a child of the spawner and lives and goes with it.
    spawner->_template = BuildEnemyTemplate(spawnerGo->transform());
    auto* control = GameObject::Create("Game9Control", scene)->AddComponent<Game9Control>();
    // The controller gets the very records that passed the check.
    control->_allGameLevels = levels;
    control->_rangeX = {-T::kArena, T::kArena};
    control->_rangeZ = {-T::kArena, T::kArena};
    control->_characterControl = player;
    control->_enemyHandle = spawner;
    BuildCamera(scene, player->transform());

    auto* canvas = BuildLevelCanvas();
    // Passing the player's own _joystick lets the display fill it in; without it the player's
    // Update returns at once.
    control->PanelInGame = BuildHud(canvas, player->_joystick);
    const PanelStartParts start = BuildLevelPanels(scene, canvas, "KNIFE ARENA", "STEER INTO THE OTHERS");
    // Both boosters need the start panel's parts, so they come after the level panels are built.
    AddPreGameBooster<BoosterMoreTime>(start, "+10 SECONDS", "Star");
    AddPreGameBooster<BoosterSpeed>(start, "FASTER", "Arrow");
    control->PanelStart = start.panel;
}

// Builds nothing yet: it passes the function on, for the table to call when the scene is wanted.
void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildCounteractScene);
}

}  // namespace Game9
