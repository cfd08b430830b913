/*
 * Runs the cycle of song, turn to the field, red light and turn back while the player's IsGameRun
 * is set. Update moves the heading and counts the song down; IE_RedLight, started once per cycle,
 * opens the deadly window and raises onRequireShoot. The two hand over through flags: animcor
 * marks a red light under way, startturn sends Update into the turn back, and the end of that turn
 * clears them for the next song.
 */
#include "game/minigames/game01_redgreenlight/enemCtr.h"

#include <algorithm>

#include "engine/data/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/core/ServiceHooks.h"
#include "game/core/utils/SetShown.h"
#include "game/minigames/game01_redgreenlight/Game1Keys.h"
#include "game/minigames/game01_redgreenlight/PlayerController.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/shell/sound/Sfx.h"
#include "game/shell/sound/SoundManagerByString.h"

float enemCtr::Heading() const { return transform()->eulerAngles().y; }

void enemCtr::SetHeading(float heading) {
    engine::Vector3 euler = transform()->eulerAngles();
    euler.y = heading;
    transform()->SetEulerAngles(euler);
}

void enemCtr::DoRotateToDefault(float duration) {
    engine::Vector3 euler = transform()->eulerAngles();
    euler.y = kDefaultHeading;
    engine::Tween::Rotate(transform(), euler, duration);
}

// The cycle goes on after this; later red lights just leave the warning hidden until OnRevive.
void enemCtr::StopGame() {
    _isStopGame = true;
    if (UiManager* ui = UiManager::instance.get()) SetShown(ui->_redWarning, false);
}

// A revived player sees the warning again, at once if a red light is on.
void enemCtr::OnRevive() {
    _isStopGame = false;
    if (UiManager* ui = UiManager::instance.get(); ui && animcor) SetShown(ui->_redWarning, true);
}

void enemCtr::Start() {
    _playerController = engine::Object::FindObjectOfType<PlayerController>();
    ServiceHooks::Revive().OnRevive().Add(this, &enemCtr::OnRevive);
    const bool neverWon = engine::Prefs::GetInt(Game1Keys::kWinGame1, 0) == 0;
    // The first song plays at speed 1 either way; the second plays at 0.6 + 0.2 = 0.8 before a win
    // and at 1.2 after one.
    _startA = neverWon ? 0.6f : 1.f;
    if (auto* area = _allGame.get()) area->SetPosition(neverWon ? kFirstPlayArea : engine::Vector3(0, 0, 0));
}

void enemCtr::OnDestroy() { ServiceHooks::Revive().OnRevive().Remove(this, &enemCtr::OnRevive); }

void enemCtr::Update() {
    PlayerController* player = _playerController.get();
    if (!player || !player->IsGameRun) return;
    UiManager* ui = UiManager::instance.get();
    const float dt = engine::Time::deltaTime();

    if (!firsttime) {
        if (ui) {
            SetShown(ui->green, true);
            SetShown(ui->red, false);
        }
        if (i <= kMaxCycle - 1) ++i;
        firsttime = true;
        // The song plays at the present speed before a is raised; the new a then sets both the
        // next countdown and the next song, which keeps the two in step.
        if (auto* sounds = SoundManagerByString::I()) sounds->sPlay("enem", a);
        if (a < 2.f) a = _startA + static_cast<float>(i) * 0.2f;
    }
    if (mytimer > 0.f && !endcount) mytimer -= dt;

    const float turn = static_cast<float>(i) * kTurnSpeedPerCycle * dt;
    if (mytimer <= 0.f && !startturn) {
        endcount = true;
        const float heading = Heading();
        // From 350 to 181 the turn takes about 2.3 s at 75 degrees a second in cycle 1, and about
        // 0.5 s at 375 in cycle 5.
        if (heading > kFacingFieldHeading || heading == 0.f) SetHeading(heading - turn);
        if (!animcor) StartCoroutine(IE_RedLight());
    }
    // Never past the wall: one long frame must not start another full turn with the window open.
    if (startturn && Heading() < kDefaultHeading) SetHeading(std::min(Heading() + turn, kDefaultHeading));
    if (startturn && Heading() >= kBackAtWallHeading) {
        firsttime = endcount = startturn = animcor = isStartCountDie = false;
        // With a at 0.8 the next countdown is 3.1 / 0.8 = 3.875 s.
        mytimer = kSongLength / a;
        if (ui) {
            SetShown(ui->green, true);
            SetShown(ui->_redWarning, false);
        }
        Sfx::Haptic(platform::HapticPreset::Warning);
    }
}

engine::Routine enemCtr::IE_RedLight() {
    Sfx::Haptic(platform::HapticPreset::Warning);
    animcor = true;
    if (UiManager* ui = UiManager::instance.get()) {
        SetShown(ui->green, false);
        SetShown(ui->red, true);
        if (!_isStopGame) SetShown(ui->_redWarning, true);
    }
    onRequireShoot.Raise();
    co_await engine::Wait::Seconds(0.25);
    // IsDanger holds from here on: a contestant has a quarter of a second after the light changes
    // to stop.
    isStartCountDie = true;
    co_await engine::Wait::Seconds(1.25);
    Sfx::Named("search");
    co_await engine::Wait::Seconds(3.0);
    // The red light has lasted 4.5 s by now, longer than the slowest turn to the field.
    startturn = true;
}
