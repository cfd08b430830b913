/*
 * Carries a staff member from free bystander to recruit to casualty. Start registers it with
 * StaffManager, whose AddStaff later calls Active, and from then on the manager's FixedUpdate
 * steers it through Move. Fight replaces that steering with a run-in coroutine. Die sets _isDead,
 * which blocks further moves, fights and deaths, and then takes the member off the manager's
 * lists.
 */
#include "game/minigames/game12_escape/Staff.h"

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/minigames/game12_escape/MemberBody.h"
#include "game/minigames/game12_escape/SquadMotion.h"
#include "game/minigames/game12_escape/StaffDetector.h"
#include "game/minigames/game12_escape/StaffManager.h"

namespace Game12 {

Plinkar::CharacterMovement* Staff::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void Staff::Start() {
    manager = StaffManager::I();
    if (GameMaster* master = GameMaster::I()) master->OnGameWin.Add(this, &Staff::OnGameWin);
    // Registration puts the member on the list the detectors search, clears IsFound and switches
    // its own detector off.
    if (StaffManager* m = manager.get()) m->RegistPrepare(this);
    if (Plinkar::Character* c = character.get())
        if (auto* skin = c->Skin().get()) skin->Gray();
    if (auto* movement = Movement()) movement->Freeze();
}

void Staff::Active() {
    IsFound = true;
    // Free staff are triggers the squad can walk through; a recruit becomes solid.
    if (engine::Collider* collider = bodyCollider.get()) collider->SetTrigger(false);
    // From now on this member's own circle recruits too, so one recruit can bring in the next.
    if (StaffDetector* detector = Detector.get()) detector->IsActive = true;
    if (Plinkar::Character* c = character.get()) {
        c->RandomSkin();
        if (auto* skin = c->Skin().get()) skin->NotGray();
        if (auto* tools = c->RightHandTools().get())
            tools->SetTools(Plinkar::CharacterHandTools::ToolsType::Knife);
    }
    if (auto* movement = Movement()) movement->RandomIdleAnim();
}

// The direction is not normalised, so its length scales the speed. With moveSpeed 500 and a fixed
// step of 0.02 s, a direction of length 1 gives 10 units per second, and length 3 gives 30.
void Staff::Move(engine::Vector3 direction, bool isBackToManager) {
    if (_isDead) return;
    engine::Vector3 velocity = direction * (moveSpeed * engine::Time::fixedDeltaTime());
    if (isBackToManager) velocity *= 2.f;
    // Set on each call: the collider is off while heading back to the manager, and the next
    // ordinary move turns it on again.
    if (engine::Collider* collider = bodyCollider.get()) collider->SetEnabled(!isBackToManager);
    SquadMotion::Drive(rigid.get(), transform(), velocity, direction);
    if (auto* movement = Movement()) {
        if (SquadMotion::IsMoving(velocity))
            movement->NormalRunAnim(1);
        else
            movement->NormalIdleAnim(1);
    }
}

void Staff::Stop() {
    if (engine::Rigidbody* body = rigid.get(); body && !body->isKinematic()) body->SetVelocity({0, 0, 0});
}

void Staff::RunAnim() {
    if (auto* movement = Movement()) movement->NormalRunAnim(1);
}

// A member handed out by TakeStaffs is no longer in StaffsCollected, so the manager's FixedUpdate
// does not steer it during the run-in.
void Staff::Fight(engine::Transform* target) {
    if (_isDead || !target) return;
    if (engine::Collider* collider = bodyCollider.get()) collider->SetTrigger(true);
    // The run-in sets positions itself; leftover velocity would push the body off that path.
    Stop();
    StartCoroutine(IE_Fight(target));
}

engine::Routine Staff::IE_Fight(engine::Ref<engine::Transform> target) {
    if (auto* movement = Movement()) movement->RandomRunAnim(1.f, 0.f);
    co_await SquadMotion::RunAt(transform(), target, radius);
    // Death may come during the run, and a dead member must not strike.
    if (_isDead) co_return;
    if (auto* movement = Movement()) movement->KnifeAttackAnim();
}

// Only this path checks the van. Die has no such check, so DieAllStaffs kills regardless.
void Staff::TakeHit() {
    if (FinishPoint* van = FinishPoint::I(); van && van->IsReceiving()) return;
    Die();
}

void Staff::Die() {
    // A member dies once.
    if (_isDead) return;
    _isDead = true;
    // Ends a run-in under way, which would otherwise keep moving the body after death.
    StopAllCoroutines();
    Stop();
    if (engine::Collider* collider = bodyCollider.get()) collider->SetEnabled(false);
    if (Plinkar::Character* c = character.get()) {
        c->Die();
        if (auto* movement = c->Movement().get()) movement->AddForce(transform()->forward() * -100.f);
    }
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
    // This shrinks StaffsCollected and Members, so a caller looping over either list must walk a
    // copy.
    if (StaffManager* m = manager.get()) m->RemoveStaff(this);
}

// Subscribed in Start rather than on recruiting, so free staff get this call as well.
void Staff::OnGameWin() {
    engine::Tween::Rotate(transform(), engine::Vector3{0, -180, 0}, 0.2f);
    if (auto* movement = Movement()) movement->RandomWinAnim();
}

}  // namespace Game12
