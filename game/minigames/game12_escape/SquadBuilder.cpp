/*
 * Assembles the leader and the free staff from components and wires the references between them.
 * Both kinds get the same upright body and capsule, a member handle, a detector, a character and
 * blood effects. The leader's object also carries the StaffManager, which later drives the staff
 * built here. A staff member starts with a trigger capsule and takes part in the squad only after
 * the manager recruits it.
 */
#include "game/minigames/game12_escape/SquadBuilder.h"

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/EscapeTuning.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/Staff.h"
#include "game/minigames/game12_escape/StaffDetector.h"
#include "game/minigames/game12_escape/StaffManager.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/components/BloodEffects.h"

namespace Game12 {

namespace {

using T = EscapeTuning;

// A squad body: no gravity, no spin, held on the floor; it moves only while driven.
engine::Rigidbody* Body(engine::GameObject* go) {
    auto* rigid = go->AddComponent<engine::Rigidbody>();
    rigid->SetUseGravity(false);
    rigid->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                          engine::RigidbodyConstraints::FreezePositionY);
    rigid->SetMass(1.f);
    return rigid;
}

engine::CapsuleCollider* Capsule(engine::GameObject* go, bool trigger) {
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(T::kBodyRadius);
    capsule->SetHeight(T::kBodyHeight);
    // Raising the centre by half the height stands the capsule on the object's origin, so a body
    // placed at floor level touches the floor.
    capsule->SetCenter({0, T::kBodyHeight * 0.5f, 0});
    capsule->SetTrigger(trigger);
    return capsule;
}

}  // namespace

PlayerController* BuildLeader(engine::Scene& scene, engine::Vector3 at) {
    auto* go = engine::GameObject::Create("Player", scene);
    go->SetTag(Tag::Player);
    go->transform()->SetPosition(at);
    // The member handle goes on before StaffManager, whose Awake looks for it on this same object
    // to put the leader first in Members.
    auto* member = go->AddComponent<MemberBody>();
    // DieAllStaffs keeps only members with this flag, so the leader stays listed when the recruits
    // are wiped out.
    member->IsMainPlayer = true;
    auto* leader = go->AddComponent<PlayerController>();
    auto* manager = go->AddComponent<StaffManager>();
    auto* detector = go->AddComponent<StaffDetector>();
    // StaffManager::FixedUpdate treats a null leader as a stopped squad, so without this link no
    // recruit would follow.
    manager->playerController = leader;
    leader->memberBody = member;
    leader->Detector = detector;
    leader->moveSpeed = T::kLeaderSpeed;
    leader->rigid = Body(go);
    leader->colBody = Capsule(go, false);
    // The deaths here play the death pose and never fall loose, so no body carries a ragdoll.
    leader->character =
        Plinkar::CharacterBuilder::Build(go->transform(), {.name = "Character", .skin = 0, .ragdoll = false});
    leader->bodyCharacter = go->transform();
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    leader->fxBlood = blood.splash;
    leader->bloodPS = blood.pool;
    return leader;
}

Staff* BuildStaff(engine::Transform* parent, int index, engine::Vector3 at, float yaw) {
    auto* go = engine::GameObject::Create("Staff_" + std::to_string(index), parent);
    go->SetTag(Tag::Player);
    go->SetLayer(T::kStaffLayer);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0, yaw, 0});
    auto* member = go->AddComponent<MemberBody>();
    auto* staff = go->AddComponent<Staff>();
    auto* detector = go->AddComponent<StaffDetector>();
    member->IsMainPlayer = false;
    staff->MemberCpt = member;
    staff->Detector = detector;
    // Set before recruiting, because AddStaff multiplies this base speed by the bonus.
    staff->moveSpeed = T::kStaffSpeed;
    staff->rigid = Body(go);
    // A trigger until recruited: the squad walks through free staff.
    staff->bodyCollider = Capsule(go, true);
    // The index wraps over twelve skins, so index 14 gets skin 2. The choice lasts until
    // recruiting, when Staff::Active picks a random skin.
    staff->character = Plinkar::CharacterBuilder::Build(
        go->transform(), {.name = "Character", .skin = index % 12, .ragdoll = false});
    // This is the root object, not the "Character" child; Staff::Die passes it to the blood pool.
    staff->bodyCharacter = go->transform();
    const BloodEffects::Parts blood = BloodEffects::Attach(go->transform());
    staff->fxBlood = blood.splash;
    staff->bloodPS = blood.pool;
    return staff;
}

}  // namespace Game12
