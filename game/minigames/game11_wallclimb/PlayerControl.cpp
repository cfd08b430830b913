/*
 * Turns touches into the climber's motion through a few state flags and tweens on its own
 * transform. A swipe while hanging starts Fly; when that move ends, _isFlyUp gives way to
 * _isFlyDown and Update sinks the climber until a tap sticks the knife. Stab, Fall and RollToWin
 * kill the running tweens before new ones start, so two moves do not pull at the same transform.
 * _isActive gates touches, the height check and the checkpoint, and both Fall and RollToWin clear
 * it.
 */
#include "game/minigames/game11_wallclimb/PlayerControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"
#include "game/core/follow/CameraManager.h"
#include "game/core/utils/SetShown.h"
#include "game/minigames/game11_wallclimb/Game11Control.h"
#include "game/minigames/game11_wallclimb/PanelInGame.h"
#include "game/shell/sound/Sfx.h"

namespace Game11 {

float PlayerControl::SwipeStrength(float travelY, float duration, float frameTime, float speedSwipePos,
                                   float speedSwipeTime) {
    // With the default speeds, 300 pixels down (travelY = -300) held 0.2 s in a 1/60 s frame gives
    // 3 * 10 / 60 / 0.2 = 2.5. An upward swipe comes out negative, and Update ignores it.
    const float held = std::max(duration, frameTime);
    if (!(held > 0.f)) return 0.f;
    return frameTime * (-(speedSwipePos * travelY)) * speedSwipeTime / held;
}

void PlayerControl::Awake() {
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
    SetTrigger("Hang");
}

void PlayerControl::SetTrigger(const char* name) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(name);
}

void PlayerControl::SetMarker(bool shown) {
    if (StickTarget* marker = _stickTarget.get()) marker->SetActive(shown);
}

void PlayerControl::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* self = transform();
    // Runs ahead of the _isActive test because Fall clears that flag; the height check further
    // down is then not reached.
    if (_isFall) self->SetPosition(self->position() - engine::Vector3{0, _speedFlyDown * dt, 0});
    if (!_isActive) return;

    // A touch while flying sticks or glances; only a touch that began while hanging can be a swipe.
    if (IsFly()) {
        if (engine::Input::GetMouseButtonDown(0)) OnTouchWhileFlying();
    } else {
        if (engine::Input::GetMouseButtonDown(0)) {
            _posTouchOld = engine::Input::mousePosition();
            _timeTouchOld = engine::Time::time();
            // Set by a press made while hanging. The release of a tap that has just stuck the
            // knife finds it false, so it is not taken for a swipe.
            _isStartCheckSwipe = true;
        } else if (engine::Input::GetMouseButtonUp(0) && _isStartCheckSwipe) {
            _isStartCheckSwipe = false;
            const float travel = engine::Input::mousePosition().y - _posTouchOld.y;
            const float strength = SwipeStrength(travel, engine::Time::time() - _timeTouchOld, dt,
                                                 _speedSwipePos, _speedSwipeTime);
            if (strength > 0.f) Fly(strength);
        }
    }

    // _isStopFly holds the climber at its height while a glancing blow plays out.
    if (_isFlyDown && !_isStopFly)
        self->SetPosition(self->position() - engine::Vector3{0, _speedFlyDown * dt, 0});

    if (self->position().y <= 0.f) {
        SetMarker(false);
        if (GameMaster* master = GameMaster::I()) master->GameOver();
    }
}

void PlayerControl::Stab() {
    if (CameraManager* shake = CameraManager::I()) shake->ShakeCamera(kShakeTime, 0.f);
    SetTrigger("Stab");
    // Stops the flight where it is. Callers start their lean after Stab, since this would kill
    // that tween too.
    engine::Tween::Kill(transform());
}

void PlayerControl::OnTouchWhileFlying() {
    const StickTarget* marker = _stickTarget.get();
    engine::Transform* self = transform();
    // Without a marker the touch counts as a glance.
    if (marker && marker->IsCanStick()) {
        Stab();
        _isFlyUp = false;
        _isFlyDown = false;
        _isStartCheckSwipe = false;
        SetMarker(false);
        engine::Tween::MoveZ(self, _posClimbFly.x, kLeanTime);
        return;
    }
    if (Game11Control* control = Game11Control::I.get())
        if (Game11::PanelInGame* panel = control->MyPanelInGame()) panel->ShowWarning();
    Stab();
    // The glance leans in for 0.25 s, then back out for another 0.25 s, and sinking resumes after
    // that half second. _isFlyDown is set at once, so IsFly stays true and further taps still
    // count as touches in flight.
    _isStopFly = true;
    _isFlyUp = false;
    _isFlyDown = true;
    engine::Tween::MoveZ(self, _posClimbFly.x, kLeanTime).OnComplete([] {
        Sfx::Haptic(platform::HapticPreset::Warning);
    });
    engine::Tween::MoveZ(self, _posClimbFly.y, kLeanTime).SetDelay(kLeanTime).OnComplete([this] {
        _isStopFly = false;
    });
}

void PlayerControl::Fly(float strength) {
    Log::Info("Fly strength ", strength);
    SetTrigger("Withdraw");
    _isFlyUp = true;
    // _disPer100m caps the rise here: with the default 4, a strength of 2.5 climbs 2.5 m and one
    // of 9 climbs 4 m. Dividing the rise by _speedFlyUp keeps the average speed the same for short
    // and long flights.
    const float rise = std::clamp(strength, 0.f, _disPer100m);
    engine::Transform* self = transform();
    engine::Vector3 to = self->position();
    to.y += rise;
    to.z = _posClimbFly.y;
    engine::Tween::Move(self, to, rise / _speedFlyUp).SetDelay(kFlyDelay).OnComplete([this] {
        _isFlyUp = false;
        _isFlyDown = true;
    });
    SetMarker(true);
}

void PlayerControl::Fall() {
    // Whatever was under way (a flight, a glance, the somersault) ends here.
    engine::Tween::Kill(transform());
    _isActive = false;
    _isFall = true;
    SetTrigger("Withdraw");
    engine::Tween::MoveZ(transform(), _posClimbFly.y, kLeanTime);
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    // RollToWin clears _isActive, so a further contact with the checkpoint cannot start the win
    // again.
    if (_isActive && other.gameObject()->CompareTag(Tag::Check_Point)) RollToWin();
}

void PlayerControl::RollToWin() {
    _isActive = false;
    engine::Tween::Kill(transform());
    SetMarker(false);
    SetShown(_stickRender, false);
    SetTrigger("Somersault");
    const Game11Control* control = Game11Control::I.get();
    const Level* level = control ? control->Level() : nullptr;
    const engine::Transform* roll = level ? level->PosRoll() : nullptr;
    if (!roll) {
        Log::Error("Game11.PlayerControl: the map has no landing point on top; the climb is won where it is");
        SetTrigger("Victory");
        if (GameMaster* master = GameMaster::I()) master->GameWin();
        return;
    }
    // The win is reported on landing, after the jump's kRollTime, so the somersault is seen before
    // the game ends.
    engine::Tween::Jump(transform(), roll->position(), kRollHeight, 1, kRollTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            engine::Tween::Rotate(transform(), engine::Vector3{0, 180, 0}, kTurnTime);
            SetTrigger("Victory");
            if (GameMaster* master = GameMaster::I()) master->GameWin();
        });
}

}  // namespace Game11
