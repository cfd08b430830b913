/*
 * Assembles the road's characters in code: each builder creates a root object, adds the component
 * that drives it, builds the visible figure underneath and hands the references over. Members and
 * castle soldiers share one kinematic capsule setup, while the knife enemy gets no collider here
 * and finds the crowd by distance and angle.
 */
#include "game/minigames/game13_runaway/CrowdBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/minigames/game13_runaway/EnemyFightForward.h"
#include "game/minigames/game13_runaway/EnemyJanitor.h"
#include "game/minigames/game13_runaway/GroundChecker.h"
#include "game/minigames/game13_runaway/HitReceiver.h"
#include "game/minigames/game13_runaway/Member.h"
#include "game/minigames/game13_runaway/MemberDetector.h"
#include "game/minigames/game13_runaway/MemberFighting.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/characters/SoldierBuilder.h"
#include "game/shell/components/BloodEffects.h"

namespace Game13 {

namespace {

using engine::GameObject;
using engine::Vector3;

// The capsule's centre sits at half its height, 0.9 of 1.8, so it spans from the feet at y = 0 up
// to 1.8. The root must therefore be placed at foot level.
engine::CapsuleCollider* Body(GameObject* go) {
    // Moved by its transform, also through a parent (the fight's gathering spots carry it).
    auto* rigidbody = go->AddComponent<engine::Rigidbody>();
    rigidbody->SetKinematic(true);
    rigidbody->SetUseGravity(false);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    return capsule;
}

}  // namespace

Member* CrowdBuilder::BuildMember(const std::string& name, engine::Transform* parent, Vector3 at,
                                  bool isPrepare) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag(Tag::Player);
    go->transform()->SetPosition(at);
    auto* member = go->AddComponent<Member>();
    member->IsPrepare = isPrepare;
    member->body = go->transform();
    engine::CapsuleCollider* capsule = Body(go);
    // A waiting member is a trigger, so it makes no solid contact and HitReceiver, which listens
    // for collisions, does not fire for it.
    capsule->SetTrigger(isPrepare);
    member->bodyCollider = capsule;
    member->hitReceiver = go->AddComponent<HitReceiver>();

    // The ray starts a metre up and reaches just below the feet, so a fall of a whole frame cannot
    // pass through the road.
    auto* ground = go->AddComponent<GroundChecker>();
    ground->groundMask = engine::Layers::Mask(kRoadLayer);
    ground->center = {0, 1.f, 0};
    // Starting 1 m up, 1.05 leaves 5 cm of reach under the feet. The checker's default of 0.2
    // would end 0.8 m above them and find no road.
    ground->detectDistance = 1.05f;
    member->groundChecker = ground;

    Plinkar::Character* character =
        Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0, .ragdoll = false});
    member->character = character;
    member->bodyCharacter = character->transform();

    auto* fighting = go->AddComponent<MemberFighting>();
    fighting->character = character;
    // The root is what enemies measure against: EnemyFightForward reads this Body both to see a
    // fighter and to run at it.
    fighting->Body = go->transform();
    member->fightingCpt = fighting;

    GameObject* sensor = GameObject::Create("Detector", go->transform());
    auto* detector = sensor->AddComponent<MemberDetector>();
    // Unlike the fighting part, the detector's Body is its own child object and not the member's
    // root.
    detector->Body = sensor->transform();
    detector->_member = member;
    member->Detector = detector;

    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    member->fxBlood = blood.splash;
    member->bloodPS = blood.pool;
    go->SetLayer(kMemberLayer);
    return member;
}

EnemyFightForward* CrowdBuilder::BuildKnifeEnemy(engine::Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create("EnemyFightForward", parent);
    go->transform()->SetPosition(at);
    // Half a turn about y points forward down the negative z axis. That forward is also the middle
    // of the enemy's view, so turning the root turns what it sees.
    go->transform()->SetEulerAngles({0, 180, 0});
    auto* enemy = go->AddComponent<EnemyFightForward>();
    Plinkar::Soldier* soldier =
        Plinkar::SoldierBuilder::Build(go->transform(), {.name = "Soldier",
                                                         .mark = Plinkar::SoldierSkin::SkinType::Triangle,
                                                         .tool = Plinkar::SoldierHandTools::ToolsType::Knife,
                                                         .ragdoll = false});
    enemy->soldier = soldier;
    enemy->bodyCharacter = soldier->transform();
    enemy->bloodPS = BloodEffects::Attach(go->transform()).pool;
    return enemy;
}

EnemyJanitor* CrowdBuilder::BuildJanitorTemplate(engine::Transform* parent) {
    GameObject* go = GameObject::Create("EnemyJanitor", parent);
    auto* janitor = go->AddComponent<EnemyJanitor>();
    janitor->Body = go->transform();
    // Kept on the janitor so that its Die can switch the collider off.
    janitor->bodyCol = Body(go);
    go->SetLayer(kMemberLayer);
    Plinkar::Soldier* soldier =
        Plinkar::SoldierBuilder::Build(go->transform(), {.name = "Soldier",
                                                         .mark = Plinkar::SoldierSkin::SkinType::Square,
                                                         .tool = Plinkar::SoldierHandTools::ToolsType::Knife,
                                                         .ragdoll = false});
    janitor->soldier = soldier;
    janitor->bodyCharacter = soldier->transform();
    janitor->bloodPS = BloodEffects::Attach(go->transform()).pool;
    // Switched off so the template itself takes no part in the fight. A copy has to be activated
    // before GoToFight, which ignores an inactive soldier; FinalRoad does so right after copying.
    go->SetActive(false);
    return janitor;
}

}  // namespace Game13
