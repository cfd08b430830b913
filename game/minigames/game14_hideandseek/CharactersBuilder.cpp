/*
 * Assembles the yard's characters from components: a root object in the scene, a controller, a
 * capsule with a kinematic body, a hidden cage and a model underneath. Root, Body and Agent hold
 * the shared steps, while Seeker, Hider and Player add their own speeds, models and parts and
 * store the new pieces in the controller's fields. The controller must be added before Body runs,
 * because Body writes the collider and the cage into it. The seeker and the hiders get a
 * navigation agent; the player gets a move speed and a turn speed instead.
 */
#include "game/minigames/game14_hideandseek/CharactersBuilder.h"

#include "engine/core/Layers.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game14_hideandseek/HideAndSeekTuning.h"
#include "game/minigames/game14_hideandseek/LookAtCamera.h"
#include "game/minigames/game14_hideandseek/YardBuilder.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"

namespace Game14 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using T = HideAndSeekTuning;

constexpr Color kBars = Color::Hex(0x2B2F3A);
constexpr Color kCone = Color::Hex(0xFFE14D);
constexpr Color kMarker = Color::Hex(0xFF3B3B);

// A body that is heard touching others, with the cage around it.
void Body(CharacterController* c, GameObject* go) {
    // The seeker's view builds its target mask from this same layer, so a character moved to
    // another layer would drop out of that mask.
    go->SetLayer(kHiderLayer);
    auto* col = go->AddComponent<engine::CapsuleCollider>();
    col->SetRadius(T::kAgentRadius);
    col->SetHeight(1.8f);
    // The centre sits at half the height, so the capsule's foot rests on the object's origin: 0.9
    // - 1.8 / 2 = 0.
    col->SetCenter({0, 0.9f, 0});
    c->_col = col;
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Forces and collisions do not move a kinematic body, so its movement is left to the agent or
    // the controller.
    body->SetKinematic(true);
    body->SetUseGravity(false);

    auto* cage = GameObject::Create("Cage", go->transform());
    // Corners and side middles of a 0.9 square around the character, so neighbouring bars stand
    // 0.45 apart.
    const float posts[8][2] = {{-0.45f, -0.45f}, {0, -0.45f}, {0.45f, -0.45f}, {0.45f, 0},
                               {0.45f, 0.45f},   {0, 0.45f},  {-0.45f, 0.45f}, {-0.45f, 0}};
    for (const auto& p : posts)
        SceneProps::Block("Bar", cage->transform(), {p[0], 1.05f, p[1]}, {0.07f, 2.1f, 0.07f}, kBars);
    // The bars end at 1.05 + 2.1 / 2 = 2.1 and the roof starts at 2.12 - 0.08 / 2 = 2.08, so the
    // two overlap and leave no gap.
    SceneProps::Block("Roof", cage->transform(), {0, 2.12f, 0}, {1.0f, 0.08f, 1.0f}, kBars);
    SceneProps::Block("Base", cage->transform(), {0, 0.03f, 0}, {1.0f, 0.06f, 1.0f}, kBars);
    cage->SetActive(false);
    c->_cage = cage;
}

// The agent's radius and height equal those of the capsule from Body, so paths are planned for the
// size that collides. Reaching full speed takes the seeker 2.2 / 20 = 0.11 s and a hider 3.2 / 20
// = 0.16 s.
engine::NavMeshAgent* Agent(GameObject* go, float speed) {
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(speed);
    agent->SetRadius(T::kAgentRadius);
    agent->SetHeight(1.8f);
    agent->SetAcceleration(20.f);
    // Must stay below PlayerAIController::kArrived, which is 1: otherwise the agent would halt
    // before Move counts the point as reached.
    agent->SetStoppingDistance(0.2f);
    agent->SetObstacleAvoidance(engine::ObstacleAvoidance::Low);
    // The controller turns the character itself.
    agent->SetUpdateRotation(false);
    return agent;
}

// Only the yaw is set, in degrees, so a character starts upright.
GameObject* Root(const std::string& name, engine::Scene& scene, Vector3 at, float yaw) {
    auto* go = GameObject::Create(name, scene);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    return go;
}

}  // namespace

PlayerAIController* CharactersBuilder::Seeker(engine::Scene& scene, Vector3 at, float yaw) {
    GameObject* go = Root("Seeker", scene, at, yaw);
    auto* seeker = go->AddComponent<PlayerAIController>();
    // This flag makes the controller the seeker: its Update then searches for targets, and its
    // Start leaves the model's skin alone.
    seeker->IsBot = true;
    seeker->_walkPointRange = T::kWalkPointRange;
    Body(seeker, go);
    seeker->_agent = Agent(go, T::kSeekerSpeed);
    seeker->soldier =
        Plinkar::SoldierBuilder::Build(go->transform(), {.name = "Soldier",
                                                         .mark = Plinkar::SoldierSkin::SkinType::Triangle,
                                                         .tool = Plinkar::SoldierHandTools::ToolsType::Knife,
                                                         .randomSkin = false,
                                                         .ragdoll = false});

    auto* viewGo = GameObject::Create("FieldOfView", go->transform());
    viewGo->transform()->SetLocalPosition({0, T::kViewHeight, 0});
    auto* filter = viewGo->AddComponent<engine::MeshFilter>();
    auto* renderer = viewGo->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::FlatTransparent("View", kCone.WithAlpha(0.42f)));
    renderer->castShadows = false;
    auto* view = viewGo->AddComponent<FieldOfView>();
    // Targets and obstacles are kept in separate masks, so a crate can block the view without
    // being a target itself.
    view->_targetMask = engine::Layers::Mask(kHiderLayer);
    view->_obstacleMask = engine::Layers::Mask(kObstacleLayer);
    view->_viewAngle = T::kViewAngle;
    view->_viewRadius = T::kViewRadius;
    view->_viewMeshFilter = filter;
    view->_meshResolution = T::kMeshResolution;
    view->_edgeDstThreshold = T::kEdgeDstThreshold;
    view->_edgeResolveIterations = T::kEdgeResolveIterations;
    view->SetEnabled(false);
    seeker->_fieldOfView = view;

    auto* countGo = GameObject::Create("TimeActionTxt", go->transform());
    countGo->transform()->SetLocalPosition({0, 2.9f, 0});
    auto* count = countGo->AddComponent<engine::TextMesh>("3");
    count->fontSize = 64;
    count->characterSize = 0.2f;
    count->bold = true;
    count->color = kMarker;
    countGo->AddComponent<LookAtCamera>();
    seeker->_timeActionTxt = count;

    // Half a turn about x puts the cone upside down above the head. It starts hidden, and the
    // controller keeps the reference needed to show it.
    GameObject* point = SceneProps::Prop("Point", go->transform(), engine::Primitives::Cone(0.22f, 0.45f, 12),
                                         kMarker, {0, 2.15f, 0}, {180, 0, 0});
    point->SetActive(false);
    seeker->_point = point;
    return seeker;
}

PlayerAIController* CharactersBuilder::Hider(engine::Scene& scene, int index, Vector3 at, float yaw) {
    GameObject* go = Root("Hider" + std::to_string(index), scene, at, yaw);
    // Hiders share this tag with the player, while the seeker is built without it.
    go->SetTag(Tag::Player);
    auto* hider = go->AddComponent<PlayerAIController>();
    hider->_walkPointRange = T::kWalkPointRange;
    Body(hider, go);
    hider->_agent = Agent(go, T::kHiderSpeed);
    // The skin built here is not final: PlayerAIController::Start calls RandomSkin on a hider's
    // model.
    hider->character = Plinkar::CharacterBuilder::Build(go->transform(),
                                                        {.name = "Character", .skin = -1, .ragdoll = false});
    return hider;
}

// The player has no navigation agent. Its joystick is still unset on return, and
// BuildHideAndSeekScene fills it in once the heads-up display exists.
PlayerController* CharactersBuilder::Player(engine::Scene& scene, Vector3 at, float yaw) {
    GameObject* go = Root("Player", scene, at, yaw);
    go->SetTag(Tag::Player);
    auto* player = go->AddComponent<PlayerController>();
    player->_moveSpeed = T::kPlayerSpeed;
    player->_rotationSpeed = T::kPlayerTurn;
    player->_timeProtected = T::kShieldTime;
    Body(player, go);
    player->character =
        Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0, .ragdoll = false});
    return player;
}

}  // namespace Game14
