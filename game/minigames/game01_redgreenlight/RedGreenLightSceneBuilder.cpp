/*
 * Assembles the playable level and links its parts by assigning their fields directly. The doll
 * comes first because the guards and the intro need a pointer to it; the play area follows, then
 * the lines, the player and the bots. The cameras and the HUD come after the player, since the win
 * camera follows it, the joystick is handed to it and UiManager::Awake searches for it. The maps
 * are not built here: their names are only passed to the MapLoader.
 */
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/character/Humanoid.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "game/core/Tag.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game01_redgreenlight/AIPlayer.h"
#include "game/minigames/game01_redgreenlight/BotManager.h"
#include "game/minigames/game01_redgreenlight/DollBuilder.h"
#include "game/minigames/game01_redgreenlight/EnemyShooter.h"
#include "game/minigames/game01_redgreenlight/FieldLayout.h"
#include "game/minigames/game01_redgreenlight/FieldProps.h"
#include "game/minigames/game01_redgreenlight/Game1Control.h"
#include "game/minigames/game01_redgreenlight/MapLoader.h"
#include "game/minigames/game01_redgreenlight/PanelBegin.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightHud.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/camfollow.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "game/shell/components/BloodEffects.h"
#include "game/shell/components/BloodPS.h"
#include "game/shell/sound/SoundManagerByString.h"

namespace Game1 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace Layout = FieldLayout;

// The first green light, seconds.
constexpr float kFirstGreen = 4.f;
// The player's run: 250 per physics step of 0.02 s is 5 m/s.
constexpr float kPlayerMoveSpeed = 250.f;

// Box collider around a standing contestant.
engine::BoxCollider* ContestantBox(GameObject* go) {
    // This layer is set to ignore itself in BuildRedGreenLightCrowd, which is what lets
    // contestants pass through each other.
    go->SetLayer(Layout::kContestantLayer);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({0.7f, 1.8f, 0.7f});
    // Half the height of 1.8, so the box starts at the feet and not at the middle of the body.
    box->SetCenter({0, 0.9f, 0});
    return box;
}

// Gives the transform stored as the contestant's body: the hip bone, or the character's root when
// it has no Humanoid.
engine::Transform* Hips(const Plinkar::Character* character) {
    auto* humanoid = character->gameObject()->GetComponent<engine::Humanoid>();
    return humanoid ? humanoid->bone(engine::HumanBone::Hips) : character->transform();
}

// Builds the character first and then adds physics, controller and blood effects to the same
// object. The joystick and the win camera don't exist yet, so BuildRedGreenLightCrowd assigns them
// later.
PlayerController* BuildPlayer(engine::Transform* area) {
    Plinkar::Character* character = Plinkar::CharacterBuilder::Build(area, {.name = "Player", .skin = -1, .ragdoll = false});
    character->LoadItem();
    GameObject* go = character->gameObject();
    go->SetTag(Tag::Player);
    go->transform()->SetLocalPosition(Layout::kPlayerStart);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // With gravity off and the height frozen, the player keeps its starting height without needing
    // a floor to rest on. Frozen rotation stops contacts from tipping or spinning the body.
    rb->SetUseGravity(false);
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
    auto* player = go->AddComponent<PlayerController>();
    player->thisRigidbody = rb;
    player->boxCollider = ContestantBox(go);
    player->character = character;
    player->moveSpeed = kPlayerMoveSpeed;
    // The limits come from the layout and replace the defaults in the header, so changing the
    // field means changing FieldLayout.
    player->maxX = Layout::kMaxX;
    player->maxZ = Layout::kMaxZ;
    player->body = Hips(character);
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    player->_fxBlood = blood.splash;
    player->bloodPS = blood.pool;
    // Which one is you, at a glance.
    SceneProps::Prop("YouRing", go->transform(), engine::Primitives::Ring(0.55f, 0.8f, 40),
                     SceneProps::Paint(Color::Hex(0x22E07A), true), {0, 0.03f, 0});
    return player;
}

// Fills a grid row by row until count bots stand; a count of zero or less builds none. The slot
// skipped for the player doesn't raise n, so the crowd still reaches its full number.
void BuildBots(engine::Transform* area, int count) {
    int n = 0;
    // Rows of the grid behind the player, as many as the crowd needs.
    for (int row = 0; n < count; ++row)
        for (int col = 0; col < Layout::kBotColumns && n < count; ++col) {
            // Centres the columns on x = 0: with five columns the factors are -2, -1, 0, 1 and 2.
            // The test for the player's slot compares floats exactly, so it matches only if a
            // column falls precisely on the player's x; with an even number of columns none falls
            // on 0.
            const float x = (static_cast<float>(col) - (Layout::kBotColumns - 1) * 0.5f) * Layout::kBotSpacingX;
            // The player takes the middle of the front row.
            if (row == 0 && x == Layout::kPlayerStart.x) continue;
            // Later rows stand further back, away from the doll.
            const float z = Layout::kPlayerStart.z - static_cast<float>(row) * Layout::kBotSpacingZ;
            Plinkar::Character* character =
                Plinkar::CharacterBuilder::Build(area, {.name = "Bot" + std::to_string(++n), .skin = -1, .ragdoll = false});
            GameObject* go = character->gameObject();
            go->SetTag(Tag::Bot);
            // The scatter is added only after the slot test, which needs the exact grid position.
            // It is small, to keep the rows recognisable.
            go->transform()->SetLocalPosition(
                {x + engine::Random::Range(-0.3f, 0.3f), 0, z + engine::Random::Range(-0.25f, 0.25f)});
            // A kinematic body is moved by script and not by forces, unlike the player's.
            go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            auto* bot = go->AddComponent<AIPlayer>();
            bot->boxCollider = ContestantBox(go);
            bot->character = character;
            bot->body = Hips(character);
            const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
            bot->_fxBlood = blood.splash;
            bot->bloodPS = blood.pool;
        }
}

// Returns the doll's controller, which the caller also gives to the intro and which gets the play
// area assigned later.
enemCtr* BuildDollAndGuards(engine::Scene& scene) {
    GameObject* doll = DollBuilder::Build(nullptr);
    doll->transform()->SetPosition({0, 0, Layout::kDollZ});
    doll->transform()->SetEulerAngles({0, 180, 0});  // facing the crowd until play begins
    auto* boss = doll->AddComponent<enemCtr>();
    // Sets the length of the first green light before play begins.
    boss->mytimer = kFirstGreen;

    GameObject* guards = GameObject::Create("Guards", scene);
    const Vector3 posts[] = {{-5.5f, 0, 40.f}, {5.5f, 0, 40.f}, {-9.f, 0, 37.f}, {9.f, 0, 37.f}};
    // Paired with posts by index. The loop below runs to a fixed 4, so both arrays and that bound
    // have to change together.
    const Plinkar::SoldierSkin::SkinType marks[] = {Plinkar::SoldierSkin::SkinType::Circle,
                                                     Plinkar::SoldierSkin::SkinType::Triangle,
                                                     Plinkar::SoldierSkin::SkinType::Square,
                                                     Plinkar::SoldierSkin::SkinType::Circle};
    for (int k = 0; k < 4; ++k) {
        Plinkar::Soldier* soldier = Plinkar::SoldierBuilder::Build(
            guards->transform(), {.name = "Guard" + std::to_string(k + 1), .mark = marks[k], .ragdoll = false});
        soldier->transform()->SetLocalPosition(posts[k]);
        // Turned half round to look down the field, the same way as the doll.
        soldier->transform()->SetLocalEulerAngles({0, 180, 0});
        auto* shooter = soldier->gameObject()->AddComponent<EnemyShooter>();
        shooter->soldier = soldier;
        // Each guard holds the doll's controller, which is why the doll is built before them.
        shooter->boss = boss;
    }
    FieldProps::Tree("BigTree", guards->transform(), {0, 0, Layout::kDollZ + 8.f}, 15.f, Color::Hex(0x3E8E41));
    return boss;
}

void BuildLines(engine::Transform* area) {
    using SceneProps::Prop;
    const float width = 2 * Layout::kHalfWidth;
    auto slab = engine::Primitives::Cube();
    // Centred at 0.02 and 0.04 thick, so it rests on y = 0 and its top clears the track's surface
    // at 0.01.
    Prop("StartLine", area, slab, Color::White(), {0, 0.02f, Layout::kStartLineZ}, {0, 0, 0}, {width, 0.04f, 0.35f});

    GameObject* finish = GameObject::Create("FinishLine");
    // PlayerController recognises the finish by this tag, so the tag and the trigger belong on the
    // same object.
    finish->SetTag(Tag::Win);
    finish->transform()->SetPosition({0, 1.5f, Layout::kFinishLineZ});
    auto* trigger = finish->AddComponent<engine::BoxCollider>();
    // Reaches 2 units past the track on each side and from the ground to y = 3, so a runner at the
    // very edge still touches it.
    trigger->SetSize({width + 4.f, 3.f, 0.6f});
    // A trigger reports the contact without stopping the runner.
    trigger->SetTrigger(true);
    // The parent is at y = 1.5, so -1.48 puts the stripe at 0.02, level with the start line.
    Prop("Stripe", finish->transform(), slab, Color::Hex(0xE8323C), {0, -1.48f, 0}, {0, 0, 0}, {width, 0.04f, 0.45f});
    for (float side : {-1.f, 1.f}) {
        Prop("Post", finish->transform(), engine::Primitives::Cylinder(0.5f, 2.f, 12), Color::Hex(0xF5F5F5),
             {side * (Layout::kHalfWidth + 0.4f), 0.5f, 0}, {0, 0, 0}, {0.22f, 2.f, 0.22f});
        // Covers 0.45 to 1.25 units outside the track, so it begins at the post, centred at 0.4,
        // and flies outwards on either side.
        Prop("Flag", finish->transform(), slab, Color::Hex(0xE8323C), {side * (Layout::kHalfWidth + 0.85f), 2.1f, 0},
             {0, 0, 0}, {0.8f, 0.5f, 0.05f});
    }
}

// Both at and lookAt are given in the parent's space.
engine::VirtualCamera* VirtualCameraAt(const char* name, engine::Transform* parent, Vector3 at, Vector3 lookAt,
                                       int priority) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    // The local direction is added to a world position, which aims correctly only while the parent
    // is neither rotated nor unevenly scaled. The play area is created without either.
    go->transform()->LookAt(go->transform()->position() + (lookAt - at));
    auto* vcam = go->AddComponent<engine::VirtualCamera>();
    vcam->priority = priority;
    vcam->fieldOfView = 55.f;
    return vcam;
}

}  // namespace

void BuildRedGreenLightScene(engine::Scene& scene) { BuildRedGreenLightCrowd(scene, kBotCount); }

// botCount leaves out the player, so the usual 35 makes 36 contestants on the field.
void BuildRedGreenLightCrowd(engine::Scene& scene, int botCount) {
    // Clears what an earlier scene left in the global settings. It has to come before the shadow
    // distance below, or that would be lost.
    engine::RenderSettings::Reset();
    engine::RenderSettings::shadowDistance = 60.f;

    CreateGameMaster(scene, true);
    GameObject::Create("Game1Control", scene)->AddComponent<Game1Control>();
    SoundManagerByString::Create(scene);
    GameObject::Create("BotManager", scene)->AddComponent<BotManager>();
    auto* loader = GameObject::Create("MapLoader", scene)->AddComponent<MapLoader>();
    for (const std::string& map : MapNames()) {
        // Keeps names without a registered builder out of the loader's list, so a missing map
        // costs one choice and an error in the log.
        if (engine::SceneTable::Find(map))
            loader->_allMaps.push_back(map);
        else
            engine::Log::Error("Red light, green light: the map scene \"", map, "\" is not registered; left out");
    }

    engine::Layers::SetName(Layout::kContestantLayer, Layout::kContestantLayerName);
    // Spares the crowd from pushing and blocking one another. The finish line is not put on this
    // layer, so its trigger still meets the player.
    engine::Physics::IgnoreLayerCollision(Layout::kContestantLayer, Layout::kContestantLayer);

    SceneProps::Sun(scene, {52, -32, 0}, 0.7f);

    enemCtr* boss = BuildDollAndGuards(scene);
    GameObject* area = GameObject::Create("PlayArea", scene);
    // The start line, the player, the bots and the first two cameras hang under this transform and
    // move with it; the finish line, the doll and the guards do not.
    boss->_allGame = area->transform();
    BuildLines(area->transform());
    PlayerController* player = BuildPlayer(area->transform());
    BuildBots(area->transform(), botCount);

    engine::Camera* camera = MainCamera::Create(scene, {Color::Hex(0x9ED8F5), 55.f, 250.f});
    GameObject* cameraObject = camera->gameObject();
    auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
    // Changes between virtual cameras glide over 1.4 s instead of cutting.
    brain->defaultBlend = {engine::CameraBlend::Style::EaseInOut, 1.4f};

    // Both cameras below are placed relative to this point, so moving the start moves them too.
    // The intro camera is 18 up and 25 back, the play camera 8.5 up and 10.5 back.
    const Vector3 start = Layout::kPlayerStart;
    // The intro takes in the crowd and the doll at once; play looks over the player's shoulder.
    engine::VirtualCamera* camBegin =
        VirtualCameraAt("CamBegin", area->transform(), start + Vector3(0, 18, -25), start + Vector3(0, 0, 6.2f), 10);
    camBegin->fieldOfView = 60.f;
    engine::VirtualCamera* camInGame =
        VirtualCameraAt("CamInGame", area->transform(), start + Vector3(0, 8.5f, -10.5f), start + Vector3(0, 0, 9), 10);
    camInGame->gameObject()->AddComponent<camfollow>()->speed = 4.f;
    // It has the same priority as CamBegin, so the two are switched by activating one and not by
    // rank.
    camInGame->gameObject()->SetActive(false);

    GameObject* winCam = GameObject::Create("CamWin", scene);
    auto* camWin = winCam->AddComponent<engine::VirtualCamera>();
    // Higher than the 10 of the other two, so it takes over as soon as it is activated, whichever
    // of them is running.
    camWin->priority = 20;
    camWin->fieldOfView = 50.f;
    camWin->follow = player->transform();
    camWin->followOffset = {-1.f, 4.f, -7.5f};
    camWin->lookAt = player->transform();
    camWin->lookAtOffset = {0, 2.f, 0};
    winCam->SetActive(false);
    player->_camWin = camWin;

    // Built after the player, doll and cameras, so the pointers assigned below already exist.
    RedGreenLightHud hud = BuildRedGreenLightHud();
    player->joystick = hud.joystick;
    hud.intro->boss = boss;
    hud.intro->mainCam = brain;
    hud.intro->camBegin = camBegin;
    hud.intro->camInGame = camInGame;

    GameObject* blood = GameObject::Create("bloodeefect", scene);
    blood->AddComponent<engine::ParticleSystem>()->settings = BloodEffects::Splash(true);
    // This is a template that stays hidden; UiManager::SpawnBlood copies it and activates the
    // copy.
    blood->SetActive(false);
    hud.ui->bloodeefect = blood;

    // Over the whole finish line, gold and blue.
    const SceneProps::ConfettiLook look{
        .name = "wineffet", .spread = Layout::kHalfWidth, .color = Color::Hex(0xFFD23F)};
    hud.ui->wineffet = SceneProps::WinConfetti(scene, {0, 6.f, Layout::kFinishLineZ}, look)->gameObject();
}

}  // namespace Game1
