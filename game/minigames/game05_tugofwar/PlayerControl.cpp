/*
 * Turns taps into power and power into the motion of the rope. While active, Update raises or
 * drains the power, shows it on the bar and drags the rope towards negative z, the player's side,
 * when the power is in the band, or the other way when it is not. Reaching either end reports the
 * result to GameMaster. Active() has to run first, as it resets the power, reads the band from the
 * bar and lets Update work.
 */
#include "game/minigames/game05_tugofwar/PlayerControl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/minigames/game05_tugofwar/Game5Control.h"
#include "game/minigames/game05_tugofwar/PanelInGame.h"
#include "game/shell/sound/Sfx.h"

namespace Game5 {

namespace {

PanelInGame* Panel() {
    Game5Control* control = Game5Control::I.get();
    return control ? control->MyPanelInGame() : nullptr;
}

void StopMusic() {
    if (auto* sound = MyLib::SoundManager::I()) sound->StopMusic();
}

}  // namespace

void PlayerControl::Awake() { I = this; }

void PlayerControl::Start() { ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive); }

void PlayerControl::OnDestroy() {
    // Pairs with the Add in Start; otherwise a revive would call an object that is gone.
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    if (I.id() == id()) I.Reset();
}

// Without a rope this gives 0, which EndGame counts as a loss.
float PlayerControl::RopeZ() const {
    const engine::Transform* rope = _ropeModel.get();
    return rope ? rope->position().z : 0.f;
}

void PlayerControl::MoveRope(float dz) {
    engine::Transform* rope = _ropeModel.get();
    if (!rope) return;
    engine::Vector3 at = rope->position();
    at.z += dz;
    rope->SetPosition(at);
}

// Leaves _speedUpPower alone, so a booster used before play keeps its gain.
void PlayerControl::Active() {
    _currentPower = 0.f;
    _isActive = true;
    PanelInGame* panel = Panel();
    if (const UIPowerBar2* bar = panel ? panel->UIPowerBar2() : nullptr) {
        _minPowerPoint = bar->MinValue();
        _maxPowerPoint = bar->MaxValue();
    } else {
        Log::Error("PlayerControl: no power bar to read the band from; the band stays ", _minPowerPoint, " to ",
                   _maxPowerPoint);
    }
    if (!_ropeModel) Log::Error("PlayerControl: no rope is set; the match cannot move");
}

void PlayerControl::Update() {
    if (!_isActive) return;
    const float dt = engine::Time::deltaTime();
    // Only the frame of the press adds power; holding the button drains it just as no touch does.
    if (engine::Input::GetMouseButtonDown(0))
        _currentPower += dt * _speedUpPower;
    else
        _currentPower -= dt * _speedDownPower;
    _currentPower = std::clamp(_currentPower, 0.f, 1.f);

    PanelInGame* panel = Panel();
    if (panel)
        if (UIPowerBar2* bar = panel->UIPowerBar2()) bar->UpdateValue(_currentPower);

    const bool inBand = IsInBand();
    if (panel) panel->SetActiveWarning(!inBand);
    MoveRope(inBand ? -_speedMoveDrag * dt : _speedMoveDrag * dt);
    if (!inBand) Sfx::Haptic(platform::HapticPreset::LightImpact);

    GameMaster* master = GameMaster::I();
    const float z = RopeZ();
    if (z >= kRopeEnd) {
        if (master) master->GameOver();
        // Stops the drift and keeps the loss from being reported again next frame; after a revive,
        // PullBack switches play back on.
        _isActive = false;
        StopMusic();
    } else if (z <= -kRopeEnd) {
        if (master) master->GameWin();
    }
}

void PlayerControl::EndGame() {
    GameMaster* master = GameMaster::I();
    if (!master) return;
    if (RopeZ() < 0.f) {
        master->GameWin();
        return;
    }
    StopMusic();
    master->GameOver();
    _isActive = false;
}

void PlayerControl::AddMorePower(float percent) { _speedUpPower *= 1.f + percent; }

void PlayerControl::Win() { _isActive = false; }

void PlayerControl::Lose() { _isActive = false; }

void PlayerControl::OnRevive() {
    // Multiplies whatever boosters have already added, and lasts beyond the pull back.
    _speedUpPower *= kReviveGain;
    // Two pulls at once would move the rope at double speed.
    if (_pullBack) StopCoroutine(_pullBack);
    _pullBack = StartCoroutine(PullBack());
}

engine::Routine PlayerControl::PullBack() {
    // Keeps Update from dragging the rope or reading taps during the pull.
    _isActive = false;
    float left = kPullBackTime;
    while (left > 0.f) {
        const float dt = engine::Time::deltaTime();
        MoveRope(-kPullBackSpeed * _speedMoveDrag * dt);
        // The last frame counts in full, so the pull can run over by less than one frame.
        left -= dt;
        co_await engine::Wait::NextFrame();
    }
    // The play may have ended meanwhile (the clock); then the rope stays where it is.
    const GameMaster* master = GameMaster::I();
    // Without a game master play stays off.
    _isActive = master && master->TypeStateGame() == TypeStateGame::Playing &&
                !(master->gamePlayControl() && master->gamePlayControl()->IsEnding());
}

}  // namespace Game5
