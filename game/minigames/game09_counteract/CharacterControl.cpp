/*
 * Runs the player from the stick: Update moves and turns the body, looks for an opponent on a
 * timer and aims the arrow. A stab is a coroutine that clears _isActive, so Update stands still
 * until the stab is over. Die, ShowWin and OnRevive change the flags that decide whether movement
 * may resume. Game9Control supplies the opponents, and without it the player can move but not
 * attack.
 */
#include "game/minigames/game09_counteract/CharacterControl.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/QuaternionMath.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game09_counteract/Game9Control.h"
#include "game/shell/characters/CharacterHandTools.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game9 {

using MyLib::CategorySound;

// Null when the character or its movement is absent; callers check for that.
Plinkar::CharacterMovement* CharacterControl::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void CharacterControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &CharacterControl::OnRevive);
    PanelShop::OnShowHide.Add(this, &CharacterControl::ShowHideShopCallback);
    if (auto* movement = Movement()) movement->KnifeIdleAnim();
    if (Plinkar::Character* c = character.get()) {
        c->LoadItem();
        // The knife is put in the hand after LoadItem, once the character's items are in place.
        if (auto* tools = c->RightHandTools().get())
            tools->SetTools(Plinkar::CharacterHandTools::ToolsType::Knife);
    }
}

void CharacterControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &CharacterControl::OnRevive);
    PanelShop::OnShowHide.Remove(this, &CharacterControl::ShowHideShopCallback);
    // Clears the shared reference only if it still names this object, not a newer one.
    if (I.id() == id()) I.Reset();
}

void CharacterControl::ShowHideShopCallback(bool shown) {
    // Opening the shop needs no work; on closing, the items are loaded again to pick up a changed
    // choice.
    if (shown) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void CharacterControl::Update() {
    engine::Joystick* stick = _joystick.get();
    // A hidden stick stops everything below, the attack timer and the arrow included, not just the
    // movement.
    if (!_isActive || !stick || !stick->gameObject()->activeInHierarchy()) return;
    dirMovement = {stick->Horizontal(), 0, stick->Vertical()};
    auto* movement = Movement();
    if (dirMovement.x == 0.f && dirMovement.z == 0.f) {
        if (movement) movement->KnifeIdleAnim();
    } else {
        if (movement) movement->KnifeRunAnim();
        engine::Transform* t = transform();
        const engine::Vector3 from = t->position();
        t->LookAt(from + dirMovement);
        // The direction is not normalised, so the tilt sets the pace: half tilt on one axis at
        // speed 5 gives 2.5 units a second.
        engine::Vector3 at = from + dirMovement * (_speedMove * engine::Time::deltaTime());
        // Each axis is limited on its own, so a player pushing diagonally into an edge slides
        // along it.
        at.x = std::clamp(at.x, _rangleX.x, _rangleX.y);
        at.z = std::clamp(at.z, _rangleZ.x, _rangleZ.y);
        t->SetPosition(at);
    }
    Game9Control* control = Game9Control::I.get();
    const float now = static_cast<float>(engine::Time::time());
    if (_isCanShoot && control && now >= _timeShootPass + _intervalAttack) {
        // The time is stored even if nobody is in reach, so the next search waits a full interval
        // too.
        _timeShootPass = now;
        _enemyAttack = control->GetEnemyInRangle(transform()->position(), _rangleAttack);
        if (EnemyBot* enemy = _enemyAttack.get()) Attack(enemy);
    }
    UpdateArrowTarget();
}

void CharacterControl::Attack(EnemyBot* enemy) {
    _crAttack = StartCoroutine(IE_Attack(enemy));
}

engine::Routine CharacterControl::IE_Attack(engine::Ref<EnemyBot> enemy) {
    if (auto* movement = Movement()) movement->KnifeAttackAnim();
    _isActive = false;
    // Two turns running together would fight over the rotation.
    if (_crLookAt) StopCoroutine(_crLookAt);
    if (EnemyBot* e = enemy.get())
        _crLookAt = StartCoroutine(IE_LookAt(e->transform()->position(), _timeEnterAim));
    co_await engine::Wait::Seconds(_timeEnterAim);
    Sfx::Fx(CategorySound::Fx_M4Gun);
    Sfx::Haptic(platform::HapticPreset::LightImpact);
    // An opponent that became inactive during the aim takes no damage.
    if (EnemyBot* e = enemy.get(); e && e->IsActive()) {
        e->TakeDamage();
        e->EffectTakeDamage(transform()->forward());
    }
    co_await engine::Wait::Seconds(_timeExitAim);
    // Only a living player who has not won moves again.
    if (!_isDead && !_hasWon) _isActive = true;
}

engine::Routine CharacterControl::IE_LookAt(engine::Vector3 target, float duration) {
    float timer = 0.f;
    engine::Vector3 to = target - transform()->position();
    // Height is dropped so the body turns about the upright axis and does not lean.
    to.y = 0.f;
    const float length = std::sqrt(to.x * to.x + to.z * to.z);
    // An opponent on the same spot gives no direction, and the division below would fail.
    if (length < 0.00001f) co_return;
    const engine::Vector3 dir = to / length;
    const engine::Quaternion look = engine::Quat::LookRotation(dir);
    while (timer < duration) {
        transform()->SetRotation(
            engine::Quat::Slerp(transform()->rotation(), look, 10.f * engine::Time::deltaTime()));
        timer += engine::Time::deltaTime();
        co_await engine::Wait::NextFrame();
    }
    // Closes the angle the easing has left over.
    transform()->SetRotation(look);
    co_await engine::Wait::NextFrame();
}

void CharacterControl::UpdateArrowTarget() {
    Game9Control* control = Game9Control::I.get();
    engine::Transform* arrow = arrowTarget.get();
    if (!control || !arrow) return;
    _enemyTarget = control->GetEnemyNearest(transform()->position());
    EnemyBot* target = _enemyTarget.get();
    // The arrow is hidden while no opponent is left to point at.
    arrow->gameObject()->SetActive(target != nullptr);
    if (!target) return;
    _dirTarget = target->transform()->position() - transform()->position();
    _dirTarget.y = 0.f;
    if (_dirTarget.x != 0.f || _dirTarget.z != 0.f) arrow->LookAt(arrow->position() + _dirTarget);
}

void CharacterControl::Die() {
    if (_isDead) return;
    // Set before the rest, so a second call returns at once and a revive has a flag to clear.
    _isDead = true;
    // A stab under way ends here: no kill, no win, no movement while the offer is open.
    if (_crAttack) StopCoroutine(_crAttack);
    if (_crLookAt) StopCoroutine(_crLookAt);
    if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
    Sfx::Fx(CategorySound::Fx_M4Gun);
    if (Plinkar::Character* c = character.get()) c->Die();
    // Pushes the body backwards, away from where it faces.
    if (auto* movement = Movement()) movement->AddForce(transform()->forward() * -kDieForce);
    _isActive = false;
    _isCanShoot = false;
}

void CharacterControl::ShowWin() {
    // Keeps a stab still under way from giving control back when it ends.
    _hasWon = true;
    _isActive = false;
    if (engine::Joystick* stick = _joystick.get()) stick->gameObject()->SetActive(false);
    if (auto* movement = Movement()) movement->KnifeWinAnim();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 look = camera->transform()->position() - transform()->position();
        // Without the height difference the player turns to the camera but stays upright.
        look.y = 0.f;
        engine::Tween::LookAt(transform(), transform()->position() + look, 0.25f);
    }
}

// Undoes the flags set by Die. The stab timer is kept, so an attack may follow at once if the
// interval has passed.
void CharacterControl::OnRevive() {
    _isDead = false;
    _isActive = true;
    _isCanShoot = true;
    if (Plinkar::Character* c = character.get()) {
        c->Live();
        c->LoadItem();
    }
}

}  // namespace Game9
