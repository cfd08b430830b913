/*
 * Runs the opponent's side of the duel. StartFight launches a routine that plays a slap and then
 * waits; the damage is dealt only when the clip's "Hit" event arrives through the detector at
 * OnFinishHit, which also lets the next slap begin. Damage taken goes through TakeDamage, which
 * updates the health bar and at zero ends the match as a win for the player.
 */
#include "game/minigames/game06_runandslap/EnemyControl.h"

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/minigames/game06_runandslap/CameraControl.h"
#include "game/minigames/game06_runandslap/Game6Control.h"
#include "game/minigames/game06_runandslap/PlayerControl.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/sound/Sfx.h"

namespace Game6 {

// Null when no character is set or it has no movement, so callers check before animating.
Plinkar::CharacterMovement* EnemyControl::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void EnemyControl::OnEnable() {
    if (DetectorAnimationEvent* detector = _detectorAnimEvent.get())
        detector->Regist(this, &EnemyControl::OnFinishHit);
    if (Plinkar::Character* c = character.get()) c->RandomSkin();
}

void EnemyControl::OnDisable() {
    if (DetectorAnimationEvent* detector = _detectorAnimEvent.get())
        detector->Unregist(this, &EnemyControl::OnFinishHit);
}

void EnemyControl::RunToPlayer(engine::Vector3 point) {
    if (auto* movement = Movement()) movement->RunAnim(engine::Random::Range(1, 5), 1.f, 0.f);
    // Stops one unit beyond the point on z, leaving room between the fighters.
    engine::Tween::Move(transform(), point + engine::Vector3{0, 0, 1}, kRunSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (auto* movement = Movement()) movement->RandomIdleAnim();
        });
}

void EnemyControl::StartFight() {
    StopFight();
    _isActive = true;
    // Set after StopFight, which clears both flags. Starting as done lets the first slap go
    // without waiting for a hit.
    _actionDone = true;
    _crFight = StartCoroutine(IE_Fight());
}

void EnemyControl::StopFight() {
    if (_crFight) StopCoroutine(_crFight);
    _crFight = {};
    _isActive = false;
    _actionDone = false;
}

bool EnemyControl::MayFight() const {
    const GameMaster* master = GameMaster::I();
    const Game6Control* control = Game6Control::I.get();
    return _isActive && master && master->TypeStateGame() == TypeStateGame::Playing && control &&
           !control->FightStop;
}

engine::Routine EnemyControl::IE_Fight() {
    while (MayFight()) {
        // A new slap needs both the interval and the last hit: if the hit lands after 0.8 seconds
        // with an interval of 0.5, the next slap starts at 0.8. A clip that raises no "Hit" would
        // keep the routine waiting here.
        co_await engine::Wait::Until([this] { return _actionDone; });
        // The play may have ended while the last slap was landing.
        if (!MayFight()) break;
        _actionDone = false;
        if (auto* movement = Movement()) movement->SlapAnim();
        PlayerControl* player = PlayerControl::I.get();
        // The final blow is recognised as the slap starts, not when it lands: with 0.1 health left
        // and 0.1 damage, the player's fighting is switched off and FightStop set at once, so no
        // slap can answer it. _inActionFinal stays true until the hit arrives.
        if (player && player->CurrentHP() <= _damage) {
            if (PlayerFighting* fighting = player->Fighting()) fighting->SetActive(false);
            if (Game6Control* control = Game6Control::I.get()) control->FightStop = true;
            _isActive = false;
            _inActionFinal = true;
        }
        co_await engine::Wait::Seconds(_interval);
    }
    // Forgets the finished routine so that StopFight does not try to stop it.
    _crFight = {};
}

void EnemyControl::OnFinishHit(const std::string& text) {
    // The detector passes on every string its clips raise; only the impact counts.
    if (text != "Hit") return;
    _actionDone = true;
    _inActionFinal = false;
    Sfx::Fx(MyLib::CategorySound::Fx_Slap);
    if (PlayerControl* player = PlayerControl::I.get()) player->TakeDamage(_damage);
}

void EnemyControl::TakeDamage(float damage) {
    _currentHP -= damage;
    if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
    Game6Control* control = Game6Control::I.get();
    PanelInGame* panel = control ? control->MyPanelInGame() : nullptr;
    if (UIHPBar* bar = panel ? panel->EnemyHPBar() : nullptr) bar->UpdateUI(_currentHP);
    if (_currentHP > 0.f) return;
    // Floored after the bar was updated, so the bar may receive a value below zero.
    _currentHP = 0.f;
    Die();
    if (GameMaster* master = GameMaster::I()) master->GameWin();
}

void EnemyControl::Die() {
    _isActive = false;
    if (Plinkar::Character* c = character.get()) c->Die();
    if (auto* movement = Movement()) movement->AddForce(transform()->forward() * -kDieForce);
    if (BloodPS* blood = bloodPS.get()) blood->Show(body.get(), 1.f);
    Sfx::Fx(MyLib::CategorySound::Fx_DieSlap);
}

void EnemyControl::Win() {
    if (auto* movement = Movement()) movement->WinAnim(engine::Random::Range(1, 5));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 look = camera->transform()->position() - transform()->position();
    // Flattened so that the opponent turns about the vertical axis only and does not tilt up to
    // the camera.
    look.y = 0.f;
    engine::Tween::LookAt(transform(), transform()->position() + look, 0.5f);
    if (CameraControl* control = CameraControl::I())
        control->LookAtTarget(transform()->position() + engine::Vector3{0, 0.5f, 0}, 0.25f);
}

}  // namespace Game6
