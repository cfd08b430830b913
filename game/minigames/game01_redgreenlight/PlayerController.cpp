/*
 * Turns the joystick into the player's running and decides how the run ends. Update reads the
 * stick, faces the body and spots movement on a red light; FixedUpdate moves the rigid body by the
 * isMoving flag that Update left. The run ends through IE_Die or IE_Win, which both stop the doll,
 * wait out their scene, clear IsGameRun and only then report to the game master. Revive undoes the
 * flags so that the same player can run again.
 */
#include "game/minigames/game01_redgreenlight/PlayerController.h"

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Tag.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/minigames/game01_redgreenlight/enemCtr.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace {

Plinkar::CharacterMovement* MovementOf(const engine::Ref<Plinkar::Character>& character) {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

}  // namespace

void PlayerController::Awake() {
    I = this;
    _enemCtr = engine::Object::FindObjectOfType<enemCtr>();
    _uiManager = engine::Object::FindObjectOfType<UiManager>();
}

void PlayerController::Start() {
    // Both subscriptions are to objects outside this one, so OnDestroy has to remove them or they
    // would call a destroyed player.
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerController::Revive);
    PanelShop::OnShowHide.Add(this, &PlayerController::ShowHideShopCallback);
}

void PlayerController::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerController::Revive);
    PanelShop::OnShowHide.Remove(this, &PlayerController::ShowHideShopCallback);
    if (I.id() == id()) I.Reset();
}

// Without a joystick the axes are zero, which Update treats as standing still.
engine::Vector2 PlayerController::Axes() const {
    const engine::Joystick* stick = joystick.get();
    return stick ? engine::Vector2(stick->Horizontal(), stick->Vertical()) : engine::Vector2(0, 0);
}

void PlayerController::MarkForDeath() {
    // Set at once, while isDie follows only when the shot falls. In between, this flag keeps a
    // second death from starting and the finish line from counting.
    isWillDie = true;
    StartCoroutine(IE_Die());
}

void PlayerController::Update() {
    if (GateOpen()) {
        const engine::Vector2 axes = Axes();
        // There is no dead zone: the slightest push counts as moving, also for the doll.
        if (axes.x != 0.f || axes.y != 0.f) {
            if (const enemCtr* doll = _enemCtr.get(); !isWillDie && doll && doll->IsDanger()) MarkForDeath();
            if (!isMoving)
                if (auto* movement = MovementOf(character)) movement->RandomRunAnim(1.f, 0.f);
            isMoving = true;
            // Stick X maps to world X and stick Y to world Z, so pushing up faces the doll. The
            // check above rules out a zero direction, which has no facing.
            const engine::Quaternion facing = engine::Quat::LookRotation({axes.x, 0.f, axes.y});
            if (auto* rb = thisRigidbody.get())
                rb->SetRotation(facing);
            else
                transform()->SetRotation(facing);
        } else {
            if (isMoving)
                if (auto* movement = MovementOf(character)) movement->StopAnim();
            isMoving = false;
        }
    }
    const UiManager* ui = _uiManager.get();
    // Outside the gate, so time can run out on a player who stands still or has no control.
    if (ui && ui->timeCountDown <= 0.f && !isWin && !isWillDie) MarkForDeath();
}

void PlayerController::FixedUpdate() {
    engine::Rigidbody* rb = thisRigidbody.get();
    if (!rb) return;
    // Shot or across the line: the body keeps the velocity it had.
    if (!GateOpen()) return;
    engine::Vector3 p = rb->position();
    const engine::Vector3 clamped{engine::Mathf::Clamp(p.x, -maxX, maxX), p.y, engine::Mathf::Clamp(p.z, -maxZ, maxZ)};
    // Written only when a bound was crossed, so that ordinary steps leave the movement to physics.
    if (clamped != p) rb->SetPosition(clamped);
    if (isMoving) {
        const engine::Vector2 axes = Axes();
        // The step length is a factor, so moveSpeed is not in metres per second: with a 0.02 s
        // step, 200 at full push gives 4 m/s. The vertical part is set to zero as well.
        rb->SetVelocity(engine::Vector3(axes.x, 0.f, axes.y) * moveSpeed * engine::Time::fixedDeltaTime());
    } else {
        rb->SetVelocity({0, 0, 0});
    }
}

engine::Routine PlayerController::IE_Die() {
    co_await engine::Wait::Seconds(kMarkedSeconds);
    // The shot falls here, after the marked delay.
    isDie = true;
    if (auto* box = boxCollider.get()) box->SetTrigger(true);
    Sfx::NamedOneOfTwo("fire");
    co_await engine::Wait::Seconds(kShotToFallSeconds);

    Sfx::Named("hit2");
    if (auto* fx = _fxBlood.get()) fx->Play();
    if (const UiManager* ui = _uiManager.get()) ui->SpawnBlood(transform(), {0, kBloodHeight, 0});
    if (auto* doll = _enemCtr.get()) doll->StopGame();
    const float r = engine::Random::Range(-1.f, 1.f);
    if (auto* c = character.get()) c->Die();
    if (auto* movement = MovementOf(character))
        movement->AddForce((transform()->forward() + transform()->right() * r) * kPushForce);
    if (auto* pool = bloodPS.get()) pool->Show(body.get(), kBloodPoolDelay);
    co_await engine::Wait::Seconds(kFallToEndSeconds);

    // Bots read this flag, so they play on through the fall and halt only now.
    IsGameRun = false;
    if (GameMaster* master = GameMaster::I()) master->GameOver();
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    // A spotted player is already lost: crossing the line then wins nothing.
    if (isWin || isWillDie || !other.gameObject()->CompareTag(Tag::Win)) return;
    // Set before the routine starts, so a countdown that ends during the win scene cannot mark the
    // player.
    isWin = true;
    StartCoroutine(IE_Win());
}

engine::Routine PlayerController::IE_Win() {
    const engine::Quaternion back = engine::Quat::Euler(0, 180, 0);
    if (auto* rb = thisRigidbody.get())
        rb->SetRotation(back);
    else
        transform()->SetRotation(back);
    if (const UiManager* ui = _uiManager.get())
        if (auto* fx = ui->wineffet.get()) fx->SetActive(true);
    if (auto* movement = MovementOf(character)) movement->RandomWinAnim();
    Sfx::Named("win");
    if (auto* doll = _enemCtr.get()) doll->StopGame();
    if (auto* cam = _camWin.get()) cam->gameObject()->SetActive(true);
    co_await engine::Wait::Seconds(kWinSeconds);

    IsGameRun = false;
    if (GameMaster* master = GameMaster::I()) master->GameWin();
}

// Takes back what IE_Die changed: the flags, the character's fallen state and the collider's
// trigger mode. IsGameRun must be set again too, or the bots would stay halted.
void PlayerController::Revive() {
    isWillDie = isDie = isWin = false;
    // The run animation starts again with the next push of the stick.
    isMoving = false;
    IsGameRun = true;
    if (auto* c = character.get()) c->Live();
    if (auto* box = boxCollider.get()) box->SetTrigger(false);
}

void PlayerController::ShowHideShopCallback(bool isShown) {
    // Only closing the shop matters: the character then loads its items again.
    if (isShown) return;
    if (auto* c = character.get()) c->LoadItem();
}
