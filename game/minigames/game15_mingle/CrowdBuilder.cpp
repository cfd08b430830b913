#include "game/minigames/game15_mingle/CrowdBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/minigames/game15_mingle/MingleTuning.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/components/BloodEffects.h"

namespace Game15 {

namespace {

using T = MingleTuning;

CharacterMovement* Body(engine::GameObject* go, const char* tag, float speed, int skin) {
    go->SetTag(tag);
    // A box, not a capsule: standing inside a room's trigger box, a box is met by the quick box-box
    // test each step, where a capsule needs the general convex one (about four times the physics step).
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.6f, 1.8f, 0.6f});
    collider->SetCenter({0, 0.9f, 0});
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(speed);
    agent->SetRadius(T::kAgentRadius);
    agent->SetHeight(1.8f);
    agent->SetAcceleration(30.f);
    agent->SetAngularSpeed(720.f);
    agent->SetStoppingDistance(0.15f);
    agent->SetObstacleAvoidance(engine::ObstacleAvoidance::Low);
    auto* movement = go->AddComponent<CharacterMovement>();
    movement->agent = agent;
    movement->coll = collider;
    movement->rb = rb;
    movement->body = go->transform();
    movement->character =
        // Death is a pose of the animation, never a fall: no ragdoll bodies to carry for 41 characters.
        Plinkar::CharacterBuilder::Build(go->transform(),
                                         {.name = "Character", .skin = skin, .ragdoll = false});
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    movement->fxBlood = blood.splash;
    movement->bloodPS = blood.pool;
    return movement;
}

}  // namespace

PlayerController* CrowdBuilder::BuildPlayer(engine::Scene& scene, const engine::Vector3& startPos,
                                            float speed) {
    auto* go = engine::GameObject::Create("Player", scene);
    go->transform()->SetPosition(startPos);
    CharacterMovement* movement = Body(go, Tag::Player, speed, 0);
    movement->agent->SetUpdateRotation(false);  // the stick turns the player
    auto* player = go->AddComponent<PlayerController>();
    player->characterMovement = movement;
    player->character = movement->character;
    player->startPos = startPos;
    player->rotationSpeed = T::kRotationSpeed;
    return player;
}

Bot* CrowdBuilder::BuildBot(engine::Transform* parent, int index, float speed) {
    auto* go = engine::GameObject::Create("Bot" + std::to_string(index), parent);
    CharacterMovement* movement = Body(go, Tag::Bot, speed, -1);
    // Much of the crowd is out of the camera's view at any moment: poses are written only while seen.
    if (auto* animator = go->GetComponentInChildren<engine::Animator>())
        animator->cullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
    auto* wander = go->AddComponent<BotRandomMove>();
    wander->characterMovement = movement;
    auto* bot = go->AddComponent<Bot>();
    bot->character = movement->character;
    bot->characterMovement = movement;
    bot->botRandomMove = wander;
    return bot;
}

}  // namespace Game15
