/*
 * Drives the hider steered by the stick: each frame the stick's direction becomes a step over the
 * navigation mesh, a turn towards it and a change of animation when walking starts or stops.
 * FoundIt halts play and may leave a revive pending. Revive puts the player back in play, faster,
 * and starts a timed shield; FoundIt ignores calls during both the wait and the shield. Start and
 * OnDestroy add and remove the same two event handlers.
 */
#include "game/minigames/game14_hideandseek/PlayerController.h"

#include <cmath>

#include "engine/math/QuaternionMath.h"
#include "engine/navigation/NavMesh.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game14_hideandseek/CameraController.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game14 {

namespace {

// Folds an empty reference and a character without movement into one null, so callers test a
// single pointer.
Plinkar::CharacterMovement* MovementOf(const engine::Ref<Plinkar::Character>& character) {
    Plinkar::Character* model = character.get();
    return model ? model->Movement().get() : nullptr;
}

}  // namespace

void PlayerController::Start() {
    CharacterController::Start();
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerController::Revive);
    PanelShop::OnShowHide.Add(this, &PlayerController::ShowHideShopCallback);
    if (Plinkar::Character* model = character.get()) model->LoadItem();
    if (Plinkar::CharacterMovement* move = MovementOf(character)) move->RandomIdleAnim();
}

void PlayerController::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerController::Revive);
    PanelShop::OnShowHide.Remove(this, &PlayerController::ShowHideShopCallback);
    // Reset only while it still points here, so a later player that has already set it in Awake
    // keeps it.
    if (I.id() == id()) I.Reset();
}

void PlayerController::Update() {
    if (IsBot) CharacterController::Update();
    if (!IsAction) return;
    const engine::Joystick* stick = _joystick.get();
    const float h = stick ? stick->Horizontal() : 0.f;
    const float v = stick ? stick->Vertical() : 0.f;
    if (h != 0.f || v != 0.f) {
        // The animation is started on the change alone; repeating the call each frame would ask
        // for the run again and again.
        if (!isRunning) {
            isRunning = true;
            if (Plinkar::CharacterMovement* move = MovementOf(character)) move->NormalRunAnim(1);
        }
        movement = {h, 0.f, v};
        // Normalising makes speed independent of tilt: a stick at (0.3, 0.4) has length 0.5 and
        // gives (0.6, 0, 0.8). A length up to 1e-5 gives zero instead of dividing by it.
        const float length = std::sqrt(h * h + v * v);
        movement = length > 1e-5f ? movement / length : engine::Vector3{0, 0, 0};
        Step(movement * _moveSpeed * engine::Time::deltaTime());
        if (length > 1e-5f) {
            targetRotation = engine::Quat::LookRotation(movement);
            // The factor is a share of the turn still left: 12 at a frame of 1/60 s covers 0.2 of
            // it, so the turn eases out.
            transform()->SetRotation(engine::Quat::Slerp(transform()->rotation(), targetRotation,
                                                         _rotationSpeed * engine::Time::deltaTime()));
        }
    } else if (isRunning) {
        isRunning = false;
        if (Plinkar::CharacterMovement* move = MovementOf(character)) move->NormalIdleAnim(1);
    }
}

void PlayerController::Step(const engine::Vector3& offset) {
    const engine::Vector3 at = transform()->position();
    // The nearest mesh point to the wanted one: a step into cover slides along it.
    const auto hit = engine::NavMesh::SamplePosition(at + offset, kStepSnap);
    // With no mesh within kStepSnap of the wanted point the player stays put. Otherwise only x and
    // z are taken, so the height never changes here.
    if (!hit) return;
    transform()->SetPosition({hit->position.x, at.y, hit->position.z});
}

void PlayerController::FoundIt() {
    if (HaveShield || _isAwaitingRevive || !IsAction) return;
    CharacterController::FoundIt();
    if (GameController* control = GameController::I.get()) control->IsPlay = false;
    isRunning = false;
    GameMaster* master = GameMaster::I();
    if (!master) return;
    // GameOver runs before the state is read, because the test below needs the state that call
    // leaves behind.
    master->GameOver();
    // Still playing: the revive offer is open and waits for an answer.
    _isAwaitingRevive = master->TypeStateGame() == TypeStateGame::Playing;
}

void PlayerController::Revive() {
    _isAwaitingRevive = false;
    IsAction = true;
    if (GameController* control = GameController::I.get()) control->IsPlay = true;
    if (engine::GameObject* cage = _cage.get()) cage->SetActive(false);
    if (engine::Collider* col = _col.get()) col->SetTrigger(false);
    if (Plinkar::CharacterMovement* move = MovementOf(character)) move->NormalIdleAnim(1);
    isRunning = false;
    // Each revive compounds on the current speed, boosters included: 4 becomes 4.6, then 5.29.
    _moveSpeed += _moveSpeed * kReviveSpeedUp;
    // An older countdown left running would clear HaveShield before the new one has run its time.
    StopCoroutine(_protect);
    _protect = StartCoroutine(IE_Protect());
}

engine::Routine PlayerController::IE_Protect() {
    HaveShield = true;
    float remaining = _timeProtected;
    while (remaining > 0.f) {
        co_await engine::Wait::NextFrame();
        remaining -= engine::Time::deltaTime();
    }
    HaveShield = false;
}

// Only closing matters: the item is loaded again then, to pick up a choice made while the shop was
// open.
void PlayerController::ShowHideShopCallback(bool shown) {
    if (shown) return;
    if (Plinkar::Character* model = character.get()) model->LoadItem();
}

void PlayerController::StopAction() {
    IsAction = false;
    StartCoroutine(IE_Win());
}

engine::Routine PlayerController::IE_Win() {
    transform()->SetEulerAngles({0, 180, 0});
    if (Plinkar::CharacterMovement* move = MovementOf(character)) move->WinAnim(1);
    Sfx::Named("win");
    if (CameraController* camera = CameraController::I()) camera->MoveToPosCamWin(0.5f);
    co_await engine::Wait::NextFrame();
}

}  // namespace Game14
