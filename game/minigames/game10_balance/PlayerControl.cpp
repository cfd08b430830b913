/*
 * Carries the walk from start to fall or win. While _isActive is set, Update moves the walker
 * forward, changes the balance by drift and taps once the bridge begins, and shows it through the
 * panel, the buzz and the lean. Balance 0.5 is upright, and higher values tip to the right. Fall
 * and Win clear _isActive before their timed sequences run, and OnRevive cancels what is left of a
 * fall and goes back through SetActive.
 */
#include "game/minigames/game10_balance/PlayerControl.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game10_balance/CameraControl.h"
#include "game/minigames/game10_balance/Game10Control.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game10 {

using MyLib::CategorySound;

namespace {

// Null when there is no controller or its panel is not set, so callers must test the result.
PanelInGame* Panel() {
    Game10Control* control = Game10Control::I.get();
    return control ? control->MyPanelInGame() : nullptr;
}

}  // namespace

Plinkar::CharacterMovement* PlayerControl::Movement() const {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void PlayerControl::Start() {
    // Both subscriptions name this object, so OnDestroy has to remove them again.
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    if (I.id() == id()) I.Reset();
}

void PlayerControl::ShowHideShopCallback(bool shown) {
    // Only the closing of the shop matters: the character then reloads its item, in case the
    // choice has changed.
    if (shown) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::SetActive() {
    _isActive = true;
    if (auto* movement = Movement()) movement->Live();
    _currentVal = 0.5f;
    // An old drift may still be asleep in its wait and would carry on once _isActive is true
    // again, so it is stopped before a new one starts.
    if (_drift) StopCoroutine(_drift);
    _drift = StartCoroutine(IE_Drift());
    if (CameraControl* camera = CameraControl::I()) camera->StartFollow();
    if (auto* movement = Movement()) movement->BalanceAnim();
}

engine::Routine PlayerControl::IE_Drift() {
    while (_isActive) {
        // The direction is drawn afresh each period and may repeat. At 0.25 per second a period of
        // 1.2 s moves the balance by 0.3, so from 0.5 the walker reaches the 0.9 limit after 1.6 s
        // of drift one way.
        _dirRandom = engine::Random::Range(-1.f, 1.f) >= 0.f ? 1 : -1;
        co_await engine::Wait::Seconds(_timeRandomChangeDir);
    }
}

void PlayerControl::Update() {
    if (!_isActive) return;
    const float dt = engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + transform()->forward() * (dt * _speedMove));
    PanelInGame* panel = Panel();
    // Before the bridge begins neither drift nor taps change the balance, so the walker arrives
    // there upright.
    if (transform()->position().z >= _rangleBridge.x) {
        _currentVal += dt * static_cast<float>(_dirRandom) * _speedChangeDirRandom;
        if (engine::Input::GetMouseButtonDown(0)) {
            const float width = static_cast<float>(engine::Screen::width());
            // The right half of the screen pushes the balance up, the left half down; a zero width
            // counts as left and avoids the division.
            const bool right = width > 0 && engine::Input::mousePosition().x / width >= 0.5f;
            _currentVal += (right ? 1.f : -1.f) * dt * _speedChangeDirTap;
            if (UITapButton* button = panel ? (right ? panel->UITapRight() : panel->UITapLeft()) : nullptr)
                button->ShowTap();
        }
    }
    if (panel) {
        UITapButton* left = panel->UITapLeft();
        UITapButton* right = panel->UITapRight();
        if (left && right) {
            // The lit button is the one that corrects: at 0.7 the walker tips right, so the left
            // one lights up.
            if (_currentVal >= 0.5f) {
                left->HightlightTap();
                right->UnHightlightTap();
            } else {
                right->HightlightTap();
                left->UnHightlightTap();
            }
        }
        panel->UpdateValueBar(_currentVal);
    }
    if (_currentVal >= 0.6f || _currentVal <= 0.4f) Sfx::Haptic(platform::HapticPreset::LightImpact);
    // The fall is tested before the goal, so losing balance on the very frame that reaches the
    // goal still counts as a fall.
    if (_currentVal >= 0.9f || _currentVal <= 0.1f) {
        Fall();
        return;
    }
    if (transform()->position().z >= _rangleBridge.y) {
        Win();
        return;
    }
    // The lean is drawn on the character only, so the forward direction used for walking stays
    // untouched; at 0.8 it is -7.5 degrees.
    if (Plinkar::Character* c = character.get())
        c->transform()->SetLocalEulerAngles({0, 0, (0.5f - _currentVal) * kLean});
}

void PlayerControl::Fall() {
    _isActive = false;
    // The side is fixed here, and the handle is kept so that OnRevive can stop the sequence
    // midway.
    _fall = StartCoroutine(IE_Fall(_currentVal >= 0.5f));
}

// Every step counts real time from the start of the fall.
engine::Routine PlayerControl::IE_Fall(bool right) {
    co_await engine::Wait::RealSeconds(0.5);
    if (auto* movement = Movement()) {
        movement->Die();
        movement->AddForce(transform()->right() * (right ? kFallPush : -kFallPush));
    }
    const engine::Vector3 at = transform()->position();
    // The target is absolute: 1.5 to the side and down to y = -3 at the same z. The tween runs on
    // unscaled time, like the waits around it.
    engine::Tween::Move(transform(), {right ? 1.5f : -1.5f, -3.f, at.z}, 1.f).SetUpdate(true);
    co_await engine::Wait::RealSeconds(0.5);
    Sfx::Fx(CategorySound::Fx_Scream);
    if (GameMaster* master = GameMaster::I()) master->GameOver();
    co_await engine::Wait::RealSeconds(0.9);
    if (engine::ParticleSystem* splash = (right ? _fxSplash_R : _fxSplash_L).get()) {
        // The splash keeps its own x and y and only moves along the river to where the walker went
        // in.
        engine::Vector3 where = splash->transform()->position();
        where.z = transform()->position().z;
        splash->transform()->SetPosition(where);
        splash->Play();
    }
    Sfx::Fx(CategorySound::Fx_Splash);
}

void PlayerControl::Win() {
    _isActive = false;
    if (Plinkar::Character* c = character.get()) c->transform()->SetLocalEulerAngles({0, 0, 0});
    if (auto* movement = Movement()) movement->RandomRunAnim(1.f, 0.f);
    Sfx::StopMusic();
    Sfx::Named("win");
    // The win is reported only after this last step of one unit, when the walker also starts to
    // turn round.
    engine::Tween::Move(transform(), transform()->position() + engine::Vector3{0, 0, 1}, 1.f)
        .OnComplete([this] {
            if (auto* movement = Movement()) movement->RandomWinAnim();
            engine::Tween::Rotate(transform(), engine::Vector3{0, 180, 0}, 0.5f);
            if (GameMaster* master = GameMaster::I()) master->GameWin();
        });
}

void PlayerControl::OnRevive() {
    // Nothing of the fall may reach the revived walker, and only one drift may run.
    engine::Tween::Kill(transform());
    if (_fall) StopCoroutine(_fall);
    if (_drift) StopCoroutine(_drift);
    _isActive = true;
    // The gain builds up over revives: 5, then 6, then 7.2.
    _speedChangeDirTap *= 1.2f;
    if (auto* movement = Movement()) movement->Live();
    // The fall moved the walker sideways and down, so x and y go back to 0 while z keeps the
    // distance already walked.
    transform()->SetPosition({0, 0, transform()->position().z});
    SetActive();
}

}  // namespace Game10
