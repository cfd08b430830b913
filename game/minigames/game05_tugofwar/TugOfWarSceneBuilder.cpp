/*
 * Assembles the tug-of-war level from code and wires its parts together. The "Rope" transform is
 * the hub: the rope models, both teams and the camera's end poses are its children, so moving it
 * along z carries them all while decks and clouds stay put. BuildTugOfWarScene places that
 * transform first, hands it to the player control and the camera, and then builds the panels.
 * Helpers that return something give back the object the caller stores in a reference. The
 * player's side is negative z throughout.
 */
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game05_tugofwar/BoosterMorePower.h"
#include "game/minigames/game05_tugofwar/CameraControl.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PanelInGameBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarTuning.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/panels/PanelSettingBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "game/shell/sound/SoundManagerByString.h"
#include "game/shell/ui/ShellUi.h"

namespace Game5 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = TugOfWarTuning;

constexpr Color kSky = Color::Hex(0x8FD3F4);
constexpr Color kPlayerDeck = Color::Hex(0x3D8BFD);
constexpr Color kEnemyDeck = Color::Hex(0xF0437E);
constexpr Color kStone = Color::Hex(0x8C7F6E);
constexpr Color kCloud = Color::Hex(0xF4FAFF);
constexpr Color kRope = Color::Hex(0xC9A66B);
constexpr Color kMarker = Color::Hex(0xF2364B);
constexpr float kPlatformWidth = 7.f;
constexpr float kPlatformDepth = 16.f;
constexpr float kPillarHeight = 40.f;
// Must reach past the last member: the fifth opponent stands at 3.2 + 4 * 1.25 = 8.2 from the
// middle.
constexpr float kRopeHalfLength = 9.5f;
constexpr float kRopeRadius = 0.045f;
constexpr float kMemberSide = 0.17f;
// Where the camera sits from the rope, and where it looks.
constexpr Vector3 kCameraOffset{2.5f, 13.f - T::kRopeHeight, -14.5f};
// Both vectors are offsets from the rope, so its height is subtracted: with the rope at 1.35 the
// camera starts at world y 13 and looks at deck level, y 0.
constexpr Vector3 kCameraLook{0, -T::kRopeHeight, -1.2f};

using SceneProps::Block;
using SceneProps::Prop;

// A deck (the "Ground" the members stand on) on a tall pillar, a white edge at the gap and the line
// the rope's marker must cross. side is -1 for the player's platform, +1 for the opponents'.
void BuildPlatform(const std::string& name, float side, Color deck) {
    auto* root = GameObject::Create(name)->transform();
    // The centre lies half a depth beyond the gap: 1.25 + 8 = 9.25, so the player's deck is
    // centred on z -9.25 and runs from -17.25 to -1.25.
    const float middle = side * (T::kHalfGap + kPlatformDepth * 0.5f);
    root->SetPosition({0, 0, middle});
    // Centred 0.2 down with a thickness of 0.4, so the top surface is at y 0, the height every
    // foot position relies on.
    auto* top = Block("Deck", root, {0, -0.2f, 0}, {kPlatformWidth, 0.4f, kPlatformDepth}, deck);
    top->SetTag(Tag::Ground);
    // The members are built kinematic and do not rest on this collider; it is there for their feet
    // triggers to overlap.
    top->AddComponent<engine::BoxCollider>();
    // Starts at the deck's underside, y -0.4, and is 0.4 narrower in both directions, so the deck
    // overhangs it by 0.2 on each side.
    Block("Pillar", root, {0, -0.4f - kPillarHeight * 0.5f, 0},
          {kPlatformWidth - 0.4f, kPillarHeight, kPlatformDepth - 0.4f}, kStone)
        ->GetComponent<engine::MeshRenderer>()
        ->castShadows = false;  // under its deck: nothing below takes the shadow
    // Half the strip's 0.3 width is taken off so that its outer side is flush with the gap: on the
    // player's deck it covers world z -1.55 to -1.25.
    Block("Edge", root, {0, 0.01f, -side * (kPlatformDepth * 0.5f - 0.15f)}, {kPlatformWidth, 0.04f, 0.3f},
          Color::White());
    // Subtracting middle turns a world position into one local to the platform. For the player
    // -4.5 + 9.25 = 4.75, which is world z -4.5, the same kRopeEnd that decides the match, so the
    // line follows if that constant changes.
    Block("Line", root, {0, 0.01f, side * PlayerControl::kRopeEnd - middle}, {kPlatformWidth, 0.04f, 0.16f},
          Color::White());
}

// Everything hangs under one "MainRope" object, so the intact rope can be shown or hidden as a
// whole. The cylinder is turned 90 degrees about x to lie along z.
GameObject* BuildRopeModel(Transform* rope) {
    auto* whole = GameObject::Create("MainRope", rope);
    Prop("Line", whole->transform(), engine::Primitives::Cylinder(kRopeRadius, 2.f * kRopeHalfLength, 10),
         kRope, {0, 0, 0}, {90, 0, 0});
    // The flag in the middle shows who is winning: it must be pulled over a team's white line.
    Block("Marker", whole->transform(), {0, -0.34f, 0}, {0.06f, 0.62f, 0.36f}, kMarker);
    GameObject* knot = Prop("Knot", whole->transform(), engine::Primitives::Sphere(0.13f), kMarker, {0, 0, 0});
    // A ball this small casts the same shadow through a few sides.
    knot->GetComponent<engine::MeshRenderer>()->shadowMesh = engine::Primitives::Sphere(0.13f, 8, 6);
    return whole;
}

// Two halves dropped on the decks, a little apart where the rope snapped.
GameObject* BuildBrokenRope(Transform* rope) {
    // Each half is 9.5 - 0.6 = 8.9 long and centred 5.05 from the middle, so it spans 0.6 to 9.5
    // and ends where the intact rope does. The height cancels the parent's 1.35 and adds the
    // radius, which lays the halves on the deck surface instead of in it.
    auto* broken = GameObject::Create("BreakRope", rope);
    constexpr float kGap = 0.6f;
    const float length = kRopeHalfLength - kGap;
    for (float side : {-1.f, 1.f}) {
        Prop(side < 0 ? "PlayerHalf" : "EnemyHalf", broken->transform(),
             engine::Primitives::Cylinder(kRopeRadius, length, 8), kRope,
             {side * 0.08f, kRopeRadius - T::kRopeHeight, side * (kGap + length * 0.5f)},
             {90, side * 3.f, 0});
    }
    // Hidden from the start, since the intact rope occupies the same place.
    broken->SetActive(false);
    return broken;
}

// Places one member in rope space. Index 0 is nearest the gap, and even indices stand on the
// member's own right, so neighbours alternate sides along the rope.
Game5Character* BuildMember(const std::string& name, Transform* team, int index, bool isPlayer) {
    // Index 0 gives 3.2 and index 3 gives 6.95. With the gap's edge at 1.25, a team's first member
    // reaches it once the rope has moved 1.95 towards the other side.
    const float along = T::kFirstMember + T::kMemberSpacing * static_cast<float>(index);
    const bool right = index % 2 == 0;
    auto* go = GameObject::Create(name, team);
    // Teams face each other; a member stands beside the rope so that the rope runs between its hands.
    const float x = (right ? kMemberSide : -kMemberSide) * (isPlayer ? 1.f : -1.f);
    // The team hangs under the rope, so going down by the rope's height puts the feet at world y
    // 0, on the deck.
    go->transform()->SetLocalPosition({x, -T::kRopeHeight, isPlayer ? -along : along});
    go->transform()->SetLocalEulerAngles({0, isPlayer ? 0.f : 180.f, 0});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the member is carried by the rope's transform and not by
    // physics.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* feet = go->AddComponent<engine::SphereCollider>();
    feet->SetTrigger(true);
    // Around the centre set below, the sphere reaches from 0.1 under the deck's surface to 0.2
    // above it.
    feet->SetRadius(0.15f);
    // Sunk a little into the deck, so the feet overlap it until they are past its edge.
    feet->SetCenter({0, 0.05f, 0});
    auto* member = go->AddComponent<Game5Character>();
    member->_isRightSide = right;
    member->character = Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = -1});
    return member;
}

std::vector<engine::Ref<Game5Character>> BuildTeam(const std::string& name, Transform* rope, int count,
                                                   bool isPlayer) {
    // Only reported: the loop below then does nothing and the caller gets an empty list.
    if (count < 1) Log::Error("Tug of war: the team ", name, " has no members");
    auto* team = GameObject::Create(name, rope)->transform();
    std::vector<engine::Ref<Game5Character>> members;
    // Names count from 1 while the index counts from 0, so "PlayerTeam_1" is the member nearest
    // the gap. The list keeps that order.
    for (int i = 0; i < count; ++i)
        members.emplace_back(BuildMember(name + "_" + std::to_string(i + 1), team, i, isPlayer));
    return members;
}

// Creates a viewpoint that travels with the rope. Both vectors are in rope space, but LookAt takes
// a world point, hence the conversion. The position is set first because the direction depends on
// it.
Transform* Pose(const std::string& name, Transform* rope, Vector3 at, Vector3 look) {
    auto* pose = GameObject::Create(name, rope)->transform();
    pose->SetLocalPosition(at);
    pose->LookAt(rope->TransformPoint(look));
    return pose;
}

// The camera is not a child of the rope; it gets the rope as its follow target. It is placed at
// the follow offset straight away, so the rope must already be at its height.
CameraControl* BuildCamera(Transform* rope) {
    engine::Camera* camera = MainCamera::Create(nullptr, {kSky, 50.f, 200.f});
    auto* go = camera->gameObject();
    go->transform()->SetPosition(rope->position() + kCameraOffset);
    go->transform()->LookAt(rope->position() + kCameraLook);

    // The win effect, first child of the camera.
    SceneProps::WinConfetti(go->transform(), {0, -2.2f, 6.f}, {.ridesAlong = true});

    auto* control = go->AddComponent<CameraControl>();
    control->_posFollow = rope;
    control->_speedFollow = T::kCameraFollowSpeed;
    // In front of the team that won, looking at it cheering.
    control->_posCamWin = Pose("PosCamWin", rope, {2.4f, 1.2f, 1.2f}, {0, -0.1f, -5.2f});
    // The winner's pose looks at z -5.2 and this one at 5.6, each close to the middle of its team:
    // the opponents stand from 3.2 to 8.2. Changing the member counts or spacing calls for new
    // look points.
    control->_posCamLose = Pose("PosCamLose", rope, {-2.4f, 1.2f, -1.2f}, {0, -0.1f, 5.6f});
    return control;
}

// Clouds drifting below the decks show how high up the match is.
void BuildClouds() {
    auto* root = GameObject::Create("Clouds")->transform();
    const Vector3 clouds[] = {{-9, -7, -6}, {8, -9, 2}, {-7, -12, 10}, {10, -6, 14}, {-12, -10, 22},
                              {6, -14, -12}, {0, -18, 4}, {-4, -8, 30}};
    // One sphere shared by all the puffs. Its diameter is 1, so a puff's scale is also its size in
    // units.
    const auto mesh = engine::Primitives::Sphere(0.5f, 16, 10);
    int i = 0;
    for (const Vector3& at : clouds) {
        auto* cloud = GameObject::Create("Cloud" + std::to_string(++i), root)->transform();
        cloud->SetLocalPosition(at);
        for (auto [offset, size] : {std::pair{Vector3{0, 0, 0}, Vector3{4.f, 1.6f, 3.f}},
                                    std::pair{Vector3{1.8f, 0.4f, 0.6f}, Vector3{2.6f, 1.4f, 2.2f}},
                                    std::pair{Vector3{-1.9f, 0.2f, -0.4f}, Vector3{2.4f, 1.2f, 2.f}}}) {
            auto* puff = Prop("Puff", cloud, mesh, kCloud, offset,
                              {0, 0, 0}, size);
            puff->GetComponent<engine::MeshRenderer>()->castShadows = false;
        }
    }
}

// The fog has the same colour as the camera's sky, so distant things fade into the background
// without a visible edge.
void BuildLight(engine::Scene& scene) {
    SceneProps::Light(scene, {.ambient = Color(0.62f, 0.64f, 0.7f, 1.f),
                              .fog = SceneProps::Fog{kSky, 25.f, 75.f},
                              .shadowDistance = 35.f,
                              .sunEuler = {52, -35, 0},
                              .sunIntensity = 0.75f});
}

}  // namespace

// The order matters where one part needs another: the rope before teams and camera, the shop and
// setting panels before the start panel that opens them, the booster slot before its offer.
void BuildTugOfWarScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    BuildLight(scene);
    BuildPlatform("PlatformPlayer", -1.f, kPlayerDeck);
    BuildPlatform("PlatformEnemy", 1.f, kEnemyDeck);
    BuildClouds();

    auto* control = GameObject::Create("Game5Control", scene)->AddComponent<Game5Control>();
    control->_totalTime = T::kTotalTime;

    auto* rope = GameObject::Create("Rope", scene)->transform();
    // Must precede BuildCamera, which reads the rope's world position and converts look points
    // through its transform.
    rope->SetPosition({0, T::kRopeHeight, 0});
    control->_mainRope = BuildRopeModel(rope);
    control->_breakRope = BuildBrokenRope(rope);
    control->_playerTeams = BuildTeam("PlayerTeam", rope, T::kPlayerMembers, true);
    control->_enemyTeams = BuildTeam("EnemyTeam", rope, T::kEnemyMembers, false);

    auto* player = GameObject::Create("PlayerControl", scene)->AddComponent<PlayerControl>();
    // The tuning values replace the component's defaults, which are far weaker: 0.05 for both
    // power speeds against 5.4 and 0.3 here.
    player->_speedUpPower = T::kSpeedUpPower;
    player->_speedDownPower = T::kSpeedDownPower;
    player->_speedMoveDrag = T::kSpeedMoveDrag;
    player->_ropeModel = rope;
    control->_playerControl = player;

    BuildCamera(rope);

    auto* canvas = BuildLevelCanvas();
    // The band's limits are passed to the panel only; this function does not set the player's own
    // minimum and maximum.
    const PanelInGameParts hud = BuildPanelInGame(canvas, T::kBandMin, T::kBandMax);
    const PanelSettingParts setting = BuildPanelSetting();
    const PanelShopParts shop = BuildPanelShop();
    const PanelStartParts start = BuildPanelStart(canvas, "TUG OF WAR", "TAP FAST, PULL HARD", shop.panel, setting.panel);
    UIButtonBooster* offer = AddBoosterOffer(BuildBoosterHolder(start.boosterSlot), nullptr, "MORE POWER", kBoltSprite);
    // The booster is a component on the button's own object, so it can be attached only after the
    // button exists.
    offer->booster = offer->gameObject()->AddComponent<BoosterMorePower>();
    control->PanelStart = start.panel;
    control->PanelInGame = hud.panel;
    BuildReviveOffer();
    SoundManagerByString::Create(scene);
}

void RegisterScenes() {
    // Stores the build function, not a scene, so nothing is created at registration.
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildTugOfWarScene);
}

}  // namespace Game5
