/*
 * Drives the squad's leader from the joystick and carries it through fights, death, revive and the
 * touch that wins. FixedUpdate moves the body only while IsActive is set and isAutoMove is not; a
 * fight sets isAutoMove, while death and reaching the van clear IsActive. On touching the van, the
 * squad held by StaffManager goes to FinishPoint, which steers the bodies from then on. Death
 * takes the staff down too and ends in GameOver after a delay; a revive resets these flags.
 */
#include "game/minigames/game12_escape/PlayerController.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/FinishPoint.h"
#include "game/minigames/game12_escape/Game12Controller.h"
#include "game/minigames/game12_escape/SquadMotion.h"
#include "game/minigames/game12_escape/StaffDetector.h"
#include "game/minigames/game12_escape/StaffManager.h"
#include "game/shell/shop/PanelShop.h"

namespace Game12 {

Plinkar::CharacterMovement* PlayerController::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void PlayerController::Awake() {
    Singleton::Awake();
    // Singleton::Awake can mark this object for destruction; such an object must not go on to set
    // itself up.
    if (pendingDestroyed()) return;
    body = transform();
    IsActive = true;
}

void PlayerController::Start() {
    if (GameMaster* master = GameMaster::I()) {
        master->OnGameWin.Add(this, &PlayerController::OnGameWin);
        master->OnGameOver.Add(this, &PlayerController::StopAction);
    }
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerController::OnRevive);
    PanelShop::OnShowHide.Add(this, &PlayerController::ShowHideShopCallback);
    if (StaffDetector* detector = Detector.get()) detector->IsActive = true;
    // Picked once, so the leader keeps the same run style through the whole play, also when the
    // van calls RunAnim.
    runIndex = engine::Random::Range(1, 5);
    DressAndArm();
}

void PlayerController::OnDestroy() {
    // These two events live outside this object, so a handler left on them would be called on a
    // destroyed leader.
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerController::OnRevive);
    PanelShop::OnShowHide.Remove(this, &PlayerController::ShowHideShopCallback);
    Singleton::OnDestroy();
}

void PlayerController::DressAndArm() {
    if (Plinkar::Character* c = character.get()) {
        c->LoadItem();
        if (auto* tools = c->RightHandTools().get())
            tools->SetTools(Plinkar::CharacterHandTools::ToolsType::Knife);
    }
}

void PlayerController::Stand() {
    // A kinematic body is left alone; the van makes members kinematic while it tweens them.
    if (engine::Rigidbody* r = rigid.get(); r && !r->isKinematic()) r->SetVelocity({0, 0, 0});
}

void PlayerController::FixedUpdate() {
    engine::Joystick* stick = joystick.get();
    if (isAutoMove || !IsActive || !stick || !stick->gameObject()->activeInHierarchy()) {
        // A leader who is not driven stands still.
        if (_wasDriven) Stand();
        _wasDriven = false;
        return;
    }
    _wasDriven = true;
    MoveDirection = {stick->Horizontal(), 0, stick->Vertical()};
    // Scales with the stick's tilt: at a moveSpeed of 250 and a 0.02 s step, a half push gives 2.5
    // m/s.
    const engine::Vector3 velocity = MoveDirection * (moveSpeed * engine::Time::fixedDeltaTime());
    SquadMotion::Drive(rigid.get(), transform(), velocity, MoveDirection);
    if (auto* movement = Movement()) {
        if (SquadMotion::IsMoving(velocity))
            movement->NormalRunAnim(runIndex);
        else
            movement->NormalIdleAnim(1);
    }
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tag::Win)) return;
    // The van takes the squad once; a dead leader, or one stopped by a loss, hands nobody over.
    if (_reachedVan || _isDead) return;
    Game12Controller* control = Game12Controller::I.get();
    if (control && (control->IsOfferOpen() || control->IsEndGame)) return;
    _reachedVan = true;
    // Stopped before boarding starts, or the clock could reach zero and lose the play while
    // members are still walking in.
    if (control) control->StopCountDown();
    // Also keeps FixedUpdate from putting the idle animation over the run that the van starts on
    // the leader.
    IsActive = false;
    MoveDirection = {0, 0, 0};
    Stand();
    if (FinishPoint* van = FinishPoint::I()) {
        if (StaffManager* manager = StaffManager::I()) van->MoveMembers(manager->Members);
    } else {
        engine::Log::Error("Game12.PlayerController: the van is missing; the play cannot be won");
    }
}

void PlayerController::TakeHit() {
    if (IsImmortal || _isDead) return;
    // MoveMembers sets IsReceiving at once, so a guard's strike that lands after the touch is
    // ignored.
    if (FinishPoint* van = FinishPoint::I(); van && van->IsReceiving()) return;
    // While the revive offer waits for the player's choice, nothing ends the play a second time.
    if (Game12Controller* control = Game12Controller::I.get(); control && control->IsOfferOpen()) return;
    Die();
}

void PlayerController::Die() {
    if (_isDead) return;
    // Set before the coroutine starts, so a second hit cannot begin another death and a second
    // GameOver.
    _isDead = true;
    StartCoroutine(IE_Die());
}

engine::Routine PlayerController::IE_Die() {
    IsActive = false;
    Stand();
    if (engine::Collider* c = colBody.get()) c->SetEnabled(false);
    if (Game12Controller* control = Game12Controller::I.get()) control->StopCountDown();
    if (Plinkar::Character* c = character.get()) {
        c->Die();
        // The negative factor throws the body backward, away from where it faces.
        if (auto* movement = c->Movement().get()) movement->AddForce(transform()->forward() * -200.f);
    }
    if (BloodPS* blood = bloodPS.get()) blood->Show(bodyCharacter.get(), 1.f);
    if (engine::ParticleSystem* fx = fxBlood.get()) fx->Play();
    if (StaffManager* manager = StaffManager::I()) manager->DieAllStaffs();
    // Leaves the fall and the blood 0.8 s on screen before the loss is raised.
    co_await engine::Wait::Seconds(0.8);
    if (GameMaster* master = GameMaster::I()) master->GameOver();
}

void PlayerController::Fight(engine::Transform* target) {
    if (_isDead || !target) return;
    isAutoMove = true;
    Stand();
    // Each fight takes a new number, which its coroutine compares at the end to learn whether it
    // is still the latest.
    StartCoroutine(IE_Fight(target, ++_fightRun));
}

engine::Routine PlayerController::IE_Fight(engine::Ref<engine::Transform> target, int run) {
    co_await SquadMotion::RunAt(transform(), target, radius);
    if (auto* movement = Movement()) movement->KnifeAttackAnim();
    co_await engine::Wait::Seconds(kRunInRecover);
    // A leader who survived the guard's strike takes the stick again.
    if (!_isDead && run == _fightRun) isAutoMove = false;
}

void PlayerController::RunAnim() {
    if (auto* movement = Movement()) movement->NormalRunAnim(runIndex);
}

void PlayerController::OnRevive() {
    StartCoroutine(IE_Revive());
}

engine::Routine PlayerController::IE_Revive() {
    isAutoMove = false;
    // Outdates a fight still running from before the death. With _isDead cleared below, its number
    // is all that keeps it from switching isAutoMove off in the middle of a later fight.
    ++_fightRun;
    _isDead = false;
    IsActive = true;
    if (Plinkar::Character* c = character.get()) c->Live();
    DressAndArm();
    if (engine::Collider* c = colBody.get()) c->SetEnabled(true);
    // TakeHit returns early for the next second, so a guard standing over the leader cannot kill
    // it again at once.
    IsImmortal = true;
    co_await engine::Wait::Seconds(1.0);
    IsImmortal = false;
}

void PlayerController::OnGameWin() {
    engine::Tween::Rotate(transform(), engine::Vector3{0, -180, 0}, 0.2f);
    if (auto* movement = Movement()) movement->RandomWinAnim();
}

void PlayerController::ShowHideShopCallback(bool shown) {
    // Opening the shop changes nothing; closing it reloads the items, which may have changed
    // there, and puts the knife back in hand.
    if (!shown) DressAndArm();
}

}  // namespace Game12
