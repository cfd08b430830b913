/*
 * Builds the whole level from code: track, duel ring, both fighters, camera, light and panels.
 * BuildRunAndSlapScene calls the helpers in turn and wires their results into Game6Control,
 * through which the player, the opponent and the display reach each other. The course runs along
 * positive z from the player's start near zero, through the checkpoint at kTrackLength, to the
 * ring centred on kDuelZ. Sizes and positions of the road, gate and ring are derived from the
 * tuning values, so they move together when those change. RegisterScenes makes the level available
 * by index and name.
 */
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"
#include "game/shell/panels/LevelPanelsBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "game/core/Tag.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game06_runandslap/BoosterMoreHpStart.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "game/minigames/game06_runandslap/DetectorAnimationEvent.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/minigames/game06_runandslap/PanelInGameBuilder.h"
#include "game/minigames/game06_runandslap/PlayerCollect.h"
#include "game/minigames/game06_runandslap/RunAndSlapTuning.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/components/BloodEffects.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"
#include "game/shell/nativeads/NativeAdsUIContainer.h"

namespace Game6 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using SceneProps::Block;
using SceneProps::Prop;
using T = RunAndSlapTuning;

constexpr Color kSky = Color::Hex(0xFFD9E8);
constexpr Color kTrack = Color::Hex(0x7D5BD8);
constexpr Color kLane = Color::Hex(0x9C80EA);
constexpr Color kSide = Color::Hex(0x5B3FB0);
constexpr Color kCandy = Color::Hex(0xFF5FA2);
constexpr Color kCandyStick = Color::Hex(0xFFF4F8);
constexpr Color kThorn = Color::Hex(0x2E7D32);
constexpr Color kBar = Color::Hex(0xFFB300);
constexpr Color kRing = Color::Hex(0xF2364B);
constexpr Color kRingTop = Color::Hex(0xFFF1D6);
constexpr Color kGate = Color::Hex(0x2ECC71);

// The ring's centre, 10 past the checkpoint; the fighters' places and the duel camera are all
// measured from it, so the duel moves as one with the track length.
constexpr float kDuelZ = T::kTrackLength + 10.f;

// The tag and the PlayerCollect component are both needed: PlayerControl checks the tag first and
// then reads the kind from the component to find the health change.
PlayerCollect* Item(const std::string& name, Transform* parent, Vector3 at, TypeItemCollect kind) {
    auto* go = GameObject::Create(name, parent);
    go->SetTag(Tag::Player_Collect);
    go->transform()->SetPosition(at);
    auto* collect = go->AddComponent<PlayerCollect>();
    collect->_typeItem = kind;
    return collect;
}

void Candy(Transform* track, Vector3 at) {
    auto* item = Item("Candy", track, at, TypeItemCollect::Candy)->gameObject();
    Prop("Stick", item->transform(), engine::Primitives::Cylinder(0.05f, 0.9f, 8), kCandyStick,
         {0, 0.45f, 0});
    Prop("Sweet", item->transform(), engine::Primitives::Sphere(0.35f, 16, 10), kCandy, {0, 1.05f, 0},
         {0, 0, 0}, {1, 1, 0.45f});
    // One trigger covers stick and sweet, reaching from 0.2 to 1.4 in height and 0.6 to each side,
    // wider than the sweet, so a near miss still collects.
    auto* trigger = item->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({0, 0.8f, 0});
    trigger->SetRadius(0.6f);
}

void Thorns(Transform* track, Vector3 at) {
    auto* item = Item("Thorns", track, at, TypeItemCollect::Thorns)->gameObject();
    // Six spikes, three across and two deep, under a single trigger box, so the patch counts as
    // one item and hurts once.
    for (float x : {-0.45f, 0.f, 0.45f})
        for (float z : {-0.3f, 0.3f})
            Prop("Spike", item->transform(), engine::Primitives::Cone(0.2f, 0.7f, 10), kThorn, {x, 0, z});
    auto* trigger = item->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({0, 0.4f, 0});
    trigger->SetSize({1.4f, 0.8f, 1.0f});
}

void StopBar(Transform* track, Vector3 at, float width) {
    auto* item = Item("StopBar", track, at, TypeItemCollect::StopBar)->gameObject();
    Block("Bar", item->transform(), {0, 0.9f, 0}, {width, 0.35f, 0.35f}, kBar);
    for (float side : {-1.f, 1.f})
        Block("Post", item->transform(), {side * width * 0.5f, 0.45f, 0}, {0.2f, 0.9f, 0.2f}, kSide);
    // Left solid, unlike the candy and thorns, so the contact reaches OnCollisionEnter with a
    // point to be knocked back from. Its height, 0.6 to 1.2, lies within the player's capsule.
    auto* solid = item->AddComponent<engine::BoxCollider>();
    solid->SetCenter({0, 0.9f, 0});
    solid->SetSize({width, 0.6f, 0.4f});
}

// Rows of items every few metres: the centre lane holds the hazards, the side lanes the candies,
// alternating sides so that a runner has to steer.
void BuildTrack(engine::Scene& scene) {
    auto* track = GameObject::Create("Track", scene)->transform();
    // The road reaches 0.9 past the furthest steering position on each side; the capsule's radius
    // is 0.35, so 0.55 of road remains beside the runner at the limit.
    const float half = T::kClampX + 0.9f;
    // Centred on the middle of the track and 8 longer, so it runs 4 past each end. Its top lies at
    // height zero, where the characters stand.
    Block("Road", track, {0, -0.25f, T::kTrackLength * 0.5f}, {2 * half, 0.5f, T::kTrackLength + 8.f},
          kTrack);
    for (float x : {-1.6f, 1.6f})
        Block("Lane", track, {x, 0.005f, T::kTrackLength * 0.5f}, {0.08f, 0.01f, T::kTrackLength + 8.f},
              kLane);
    for (float side : {-1.f, 1.f})
        Block("Kerb", track, {side * (half + 0.2f), 0.15f, T::kTrackLength * 0.5f},
              {0.4f, 0.8f, T::kTrackLength + 8.f}, kSide);
    float side = 1.f;
    // The first row is at 9 and the rest follow every 7, stopping 4 short of the checkpoint so
    // that the approach to the gate is clear.
    for (float z = 9.f; z < T::kTrackLength - 4.f; z += 7.f) {
        Candy(track, {side * 1.9f, 0, z});
        Candy(track, {side * 1.9f, 0, z + 1.6f});
        // A step of 7 flips between odd and even, so the hazards take turns: thorns at 9 and 23,
        // bars at 16 and 30. A step of even length would give the same hazard in every row.
        const bool bar = static_cast<int>(z) % 2 == 0;
        if (bar)
            StopBar(track, {-side * 0.6f, 0, z + 0.8f}, 2.6f);
        else
            Thorns(track, {-side * 0.3f, 0, z + 0.8f});
        side = -side;
    }
    // The checkpoint: the gate at the end of the track.
    auto* gate = GameObject::Create("CheckPoint", track);
    gate->SetTag(Tag::Check_Point);
    gate->transform()->SetPosition({0, 0, T::kTrackLength});
    auto* trigger = gate->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetCenter({0, 1.f, 0});
    // As wide as the road, so the runner cannot steer past the checkpoint.
    trigger->SetSize({2 * half, 2.f, 0.6f});
    for (float s : {-1.f, 1.f})
        Block("Pillar", gate->transform(), {s * (half + 0.2f), 1.5f, 0}, {0.4f, 3.f, 0.4f}, kGate);
    Block("Arch", gate->transform(), {0, 3.1f, 0}, {2 * half + 0.8f, 0.4f, 0.4f}, kGate);

    // The duel ring beyond it.
    auto* ring = GameObject::Create("DuelRing", scene)->transform();
    ring->SetPosition({0, 0, kDuelZ});
    Prop("Ring", ring, engine::Primitives::Cylinder(4.2f, 0.5f, 40), kRing, {0, -0.25f, 0});
    // Slightly taller and higher than the ring beneath, so the light face shows instead of sharing
    // a surface with the red one.
    Prop("Top", ring, engine::Primitives::Cylinder(3.8f, 0.52f, 40), kRingTop, {0, -0.24f, 0});
    // Reaches from 1 to 7 past the checkpoint, bridging the gap between the road's end at 4 and
    // the ring's edge at 5.8.
    Block("Path", ring, {0, -0.25f, -6.f}, {2.f, 0.5f, 6.f}, kTrack);
}

// Puts the detector on the object that carries the animator, or on the character itself when there
// is no movement or animator. PlayerFighting and EnemyControl get their hit events from it.
DetectorAnimationEvent* Detector(Plinkar::Character* character) {
    auto* movement = character->Movement().get();
    engine::Animator* animator = movement ? movement->animator.get() : nullptr;
    engine::GameObject* host = animator ? animator->gameObject() : character->gameObject();
    return host->AddComponent<DetectorAnimationEvent>();
}

PlayerControl* BuildPlayer(engine::Scene& scene) {
    auto* go = GameObject::Create("Player", scene);
    go->transform()->SetPosition({0, 0, 1.f});
    auto* movement = go->AddComponent<PlayerMovement>();
    movement->_speedMoveZ = T::kSpeedZ;
    movement->_speedMoveX = T::kSpeedX;
    movement->_clampX = {-T::kClampX, T::kClampX};
    auto* fighting = go->AddComponent<PlayerFighting>();
    fighting->_damage = T::kPlayerDamage;
    // The player stops 1.5 before the ring's centre, and the opponent's fight point is 0.1 before
    // it, which leaves 1.4 between them for the slaps.
    fighting->_posPlayerFight = SceneProps::Marker("PosPlayerFight", scene, {0, 0, kDuelZ - 1.5f}, {0, 0, kDuelZ + 5.f});
    // Added after PlayerMovement and PlayerFighting, because its Awake looks both up on this
    // object.
    auto* player = go->AddComponent<PlayerControl>();
    // Each kind that Item can place needs an entry here; ApplyItem logs an error and leaves the
    // health unchanged for a kind it does not find.
    player->_configItems = {{TypeItemCollect::Candy, T::kCandy},
                            {TypeItemCollect::Thorns, T::kThorns},
                            {TypeItemCollect::StopBar, T::kStopBar}};
    // Moved by its transform; a body that takes contacts, so bars report a collision with its point.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // With everything frozen, contacts cannot push or turn the body; the bounce off a bar comes
    // from the tween in KnockBack.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);

    auto* character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0});
    player->character = character;
    fighting->character = character;
    // Needs the finished character, since the detector is placed on its animator's object.
    fighting->_detectorAnimEvent = Detector(character);
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    player->_fxBlood = blood.splash;
    player->bloodPS = blood.pool;
    player->body = go->transform();
    return player;
}

EnemyControl* BuildEnemy(engine::Scene& scene) {
    auto* go = GameObject::Create("Enemy", scene);
    go->transform()->SetPosition({0, 0, kDuelZ + 3.f});
    // Turned round to face back down the track, towards the arriving player.
    go->transform()->SetEulerAngles({0, 180, 0});
    auto* enemy = go->AddComponent<EnemyControl>();
    enemy->_damage = T::kEnemyDamage;
    enemy->_interval = T::kEnemyInterval;
    auto* character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = -1});
    enemy->character = character;
    enemy->_detectorAnimEvent = Detector(character);
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    enemy->_fxBlood = blood.splash;
    enemy->bloodPS = blood.pool;
    enemy->body = go->transform();
    return enemy;
}

void BuildCamera(engine::Scene& scene, Transform* player) {
    engine::Camera* camera = MainCamera::Create(scene, {kSky, 55.f, 160.f});
    auto* go = camera->gameObject();
    // Placed relative to the player, so the player must already stand at its start: from z 1 the
    // camera sits at (0, 5.5, -5.5) and looks at (0, 0.8, 6), ahead of the runner.
    go->transform()->SetPosition(player->position() + Vector3{0, 5.5f, -6.5f});
    go->transform()->LookAt(player->position() + Vector3{0, 0.8f, 5.f});
    SceneProps::WinConfetti(go->transform(), {0, -1.5f, 5.f});
    auto* control = go->AddComponent<CameraControl>();
    control->_target = player;
    control->_speedFollow = T::kCameraFollowSpeed;
    // From the side, both fighters in the frame.
    control->_posCamFight = SceneProps::Marker("PosCamFight", scene, {7.f, 2.6f, kDuelZ - 0.3f}, {0, 1.1f, kDuelZ - 0.3f});
}

// The native-ad panel the duel shows, in the sky between the health bars and the fighters.
GameObject* BuildNativeAdsContainer(const engine::Component* canvas) {
    GameObject* holder =
        NativeAdsTemplates::BuildPanel(canvas, {0.5f, 1}, {0, -250}).container->gameObject();
    holder->SetActive(false);
    return holder;
}

void BuildLight(engine::Scene& scene) {
    // The fog has the sky's colour, so the far end of the track fades into the background instead
    // of ending in a hard edge.
    SceneProps::Light(scene, {.ambient = Color(0.66f, 0.62f, 0.7f, 1.f),
                              .fog = SceneProps::Fog{kSky, 30.f, 80.f},
                              .shadowDistance = 30.f,
                              .sunEuler = {50, -35, 0},
                              .sunIntensity = 0.8f});
}

}  // namespace

// The fighters come before the control and the camera, which take references to them, and the
// canvas before the panels that are built on it.
void BuildRunAndSlapScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    BuildLight(scene);
    BuildTrack(scene);

    PlayerControl* player = BuildPlayer(scene);
    EnemyControl* enemy = BuildEnemy(scene);
    auto* control = GameObject::Create("Game6Control", scene)->AddComponent<Game6Control>();
    control->_playerControl = player;
    control->_enemyControl = enemy;
    control->_enemyFightPoint = SceneProps::Marker("EnemyFightPoint", scene, {0, 0, kDuelZ - 0.1f}, {0, 0, kDuelZ - 5.f});
    BuildCamera(scene, player->transform());

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    control->_nativeAdsContainer = BuildNativeAdsContainer(canvas);
    const PanelStartParts start =
        BuildLevelPanels(scene, canvas, "RUN AND SLAP", "STEER TO THE CANDY, THEN SLAP");
    // The booster is added to the start panel, so BuildLevelPanels has to have returned its parts
    // first.
    AddPreGameBooster<BoosterMoreHpStart>(start, "MORE HEALTH", "Heart");
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
}

// Only stores the builder in the scene table, so it must run before the level is asked for by
// index or name.
void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildRunAndSlapScene);
}

}  // namespace Game6
