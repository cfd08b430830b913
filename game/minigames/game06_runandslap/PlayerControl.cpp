/*
 * Keeps the player's health through the run and the duel. Active fills it and starts the runner,
 * Update drains it, and item contacts change it through ApplyItem. The checkpoint hands control to
 * PlayerFighting, which walks to the ring, and in the duel TakeDamage lowers the health. Empty
 * health leads to RequireGameOver, while OnRevive uses _isStartFighting to resume either the run
 * or the duel. _isActive gates the drain and the contacts, so each ending clears it.
 */
#include "game/minigames/game06_runandslap/PlayerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Tag.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "game/minigames/game06_runandslap/EnemyControl.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/minigames/game06_runandslap/PlayerCollect.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game6 {

using MyLib::CategorySound;

Plinkar::CharacterMovement* PlayerControl::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void PlayerControl::SetMoving(bool moving) {
    if (PlayerMovement* movement = _playerMovement.get()) movement->SetActive(moving);
}

void PlayerControl::Awake() {
    I = this;
    _playerMovement = gameObject()->GetComponent<PlayerMovement>();
    _playerFighting = gameObject()->GetComponent<PlayerFighting>();
}

void PlayerControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    if (auto* movement = Movement()) movement->RandomIdleAnim();
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    // Cleared only while it still refers to this object, so that a newer one which registered in
    // its own Awake is not wiped out.
    if (I.id() == id()) I.Reset();
}

void PlayerControl::ShowHideShopCallback(bool shown) {
    if (shown) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::ShowHp() {
    Game6Control* control = Game6Control::I.get();
    if (PanelInGame* panel = control ? control->MyPanelInGame() : nullptr)
        panel->UpdateUIPlayerHpBar(_currentHP);
}

// Health is overwritten from _startHP here, so SetHpStart must come before this call and AddMoreHp
// after it.
void PlayerControl::Active() {
    _isActive = true;
    SetMoving(true);
    if (auto* movement = Movement()) movement->RunAnim(engine::Random::Range(1, 5), 1.f, 0.f);
    _currentHP = _startHP;
    ShowHp();
}

void PlayerControl::Update() {
    if (!_isActive) return;
    // Scaled by frame time, so the drain does not depend on frame rate: at the default 0.25 health
    // and 0.01 a second, a run without items lasts about 25 seconds.
    _currentHP -= _speedHPDown * engine::Time::deltaTime();
    if (_currentHP <= 0.f) {
        _currentHP = 0.f;
        RequireGameOver();
    }
    ShowHp();
}

bool PlayerControl::ApplyItem(TypeItemCollect kind) {
    auto it = _configItems.find(kind);
    if (it == _configItems.end()) {
        Log::Error("Game6.PlayerControl: no health change set for item kind ", static_cast<int>(kind));
        return false;
    }
    // With a heal of 0.2, health of 0.9 stops at 1, while a boosted 1.3 stays at 1.3 instead of
    // being cut to 1. Harmful items are negative changes, which the ceiling does not affect.
    const float ceiling = std::max(1.f, _currentHP);
    _currentHP = std::min(_currentHP + it->second, ceiling);
    if (_currentHP > 0.f) return false;
    _currentHP = 0.f;
    _isActive = false;
    RequireGameOver();
    return true;
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive) return;
    engine::GameObject* item = other.gameObject();
    if (item->CompareTag(Tag::Player_Collect)) {
        PlayerCollect* collect = item->GetComponent<PlayerCollect>();
        if (!collect) return;
        ApplyItem(collect->TypeItem());
        ShowHp();
        Sfx::Haptic(platform::HapticPreset::LightImpact);
        // Switching the item off spends it, so it cannot be touched a second time.
        item->SetActive(false);
        Sfx::Fx(CategorySound::Fx_GetHeart);
    } else if (item->CompareTag(Tag::Check_Point)) {
        // Cleared before the walk to the ring, so the drain stops and further contacts are ignored
        // on the way.
        _isActive = false;
        SetMoving(false);
        if (PlayerFighting* fighting = Fighting()) fighting->MoveToPosFight();
    }
}

// Solid items arrive here, trigger items in OnTriggerEnter. A solid item stays in place after the
// hit, so a new contact costs health again; the knock-back is what separates the runner from it.
void PlayerControl::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isActive) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tag::Player_Collect)) return;
    if (PlayerCollect* collect = other->GetComponent<PlayerCollect>()) {
        ApplyItem(collect->TypeItem());
        ShowHp();
        Sfx::Haptic(platform::HapticPreset::Warning);
    }
    if (collision.contactCount() > 0) KnockBack(collision.GetContact(0).point);
}

// Pushes the runner straight away from the contact point, on the ground plane only. A runner at z
// 9.5 hitting a bar at z 10.2 gets the direction (0, 0, -1) and ends at z 8. A contact directly
// above or below gives no direction, so the runner stays put, but the tween still runs and hands
// movement back.
void PlayerControl::KnockBack(engine::Vector3 from) {
    SetMoving(false);
    engine::Vector3 away = transform()->position() - from;
    away.y = 0.f;
    const float length = std::sqrt(away.x * away.x + away.z * away.z);
    away = length > 0.00001f ? away / length : engine::Vector3{0, 0, 0};
    engine::Tween::Move(transform(), transform()->position() + away * kKnockBack, kKnockBackSeconds)
        .OnComplete([this] {
            // The hit itself may have emptied the health, and a dead runner must not start moving
            // again when the tween ends.
            if (_isActive) SetMoving(true);
        });
}

void PlayerControl::StartFight() {
    _isStartFighting = true;
    if (PlayerFighting* fighting = Fighting()) fighting->SetActive(true);
}

void PlayerControl::StopFight() {
    if (PlayerFighting* fighting = Fighting()) fighting->SetActive(false);
}

void PlayerControl::TakeDamage(float damage) {
    PlayerFighting* fighting = Fighting();
    // Once the player's finishing slap has begun, the opponent can no longer hurt the player, so
    // the duel cannot be lost between that tap and its impact.
    if (fighting && fighting->InActionFinal()) return;
    _currentHP -= damage;
    if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
    if (_currentHP <= 0.f) {
        _currentHP = 0.f;
        Die();
        RequireGameOver();
    } else {
        const Game6Control* control = Game6Control::I.get();
        if (!(control && control->FightStop))
            if (auto* movement = Movement()) movement->SlapAnim();
    }
    ShowHp();
    Sfx::Haptic(platform::HapticPreset::Warning);
}

// The death in the duel: on top of the common ending it stops the fight and throws the character
// backwards, hence the negative force along forward.
void PlayerControl::Die() {
    _isActive = false;
    StopFight();
    SetMoving(false);
    if (Plinkar::Character* c = character.get()) c->Die();
    if (auto* movement = Movement()) movement->AddForce(transform()->forward() * -kDieForce);
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
    Sfx::Fx(CategorySound::Fx_DieSlap);
}

// The ending shared by the drain, the items and the duel. It does not touch PlayerFighting, so
// TakeDamage calls Die first to stop the fight.
void PlayerControl::RequireGameOver() {
    if (GameMaster* master = GameMaster::I()) master->GameOver();
    SetMoving(false);
    _isActive = false;
    if (Plinkar::Character* c = character.get()) c->Die();
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
}

void PlayerControl::Win() {
    _isActive = false;
    StopFight();
    if (auto* movement = Movement()) movement->WinAnim(engine::Random::Range(1, 5));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 look = camera->transform()->position() - transform()->position();
    // Flattened so that the player turns towards the camera without tilting up at it.
    look.y = 0.f;
    engine::Tween::LookAt(transform(), transform()->position() + look, 0.5f);
    if (CameraControl* control = CameraControl::I())
        control->LookAtTarget(transform()->position() + engine::Vector3{0, 0.5f, 0}, 0.25f);
}

void PlayerControl::OnRevive() {
    _isActive = true;
    _currentHP += 0.5f;
    // Exactly one of movement and fighting is switched on: a death on the track resumes the run,
    // one in the duel resumes the slapping.
    SetMoving(!_isStartFighting);
    if (PlayerFighting* fighting = Fighting()) fighting->SetActive(_isStartFighting);
    Game6Control* control = Game6Control::I.get();
    // FightStop and the opponent follow the same choice, because PlayerFighting ignores taps while
    // FightStop is set.
    if (control) control->FightStop = !_isStartFighting;
    if (EnemyControl* enemy = control ? control->EnemyControl() : nullptr) {
        if (_isStartFighting)
            enemy->StartFight();
        else
            enemy->StopFight();
    }
    if (Plinkar::Character* c = character.get()) {
        c->Live();
        c->LoadItem();
    }
    if (BloodPS* blood = bloodPS.get()) blood->Stop();
    // Back on its feet in the run, the runner runs again rather than gliding in an idle pose.
    if (!_isStartFighting)
        if (auto* movement = Movement()) movement->RunAnim(engine::Random::Range(1, 5), 1.f, 0.f);
}

}  // namespace Game6
