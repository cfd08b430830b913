/*
 * Runs the level from the intro flight to its result. OnActive swaps the panels and lets the
 * camera fly before the player may act; an opened tin then draws its candy from GetDalgona.
 * StartCountDown runs the clock, and both a time-out and other losses go through StopCountDown,
 * which leads to Die and then GameOver. The time left stays in _currentTime after a loss, so that
 * Revive can build on it. Win and game over run as coroutines that space out their effects before
 * loading the result.
 */
#include "game/minigames/game03_dalgona/Game3Control.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/utils/SetShown.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game03_dalgona/CameraControl.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"
#include "game/shell/sound/Sfx.h"

namespace Game3 {

namespace {

using MyLib::CategorySound;

bool IsPlaying() {
    const GameMaster* master = GameMaster::I();
    return master && master->TypeStateGame() == TypeStateGame::Playing;
}

}  // namespace

void Game3Control::Awake() {
    I = this;
}

void Game3Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Cleared only if it still points here, so that a control which has since taken its place
    // stays reachable.
    if (I.id() == id()) I.Reset();
}

void Game3Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game3::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game3Control: the in-game panel is missing or is not a Game3 panel");
    Sfx::Music(CategorySound::Mx_Game3);
}

void Game3Control::OnActive() {
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (PanelBase* panel = GamePlayControl::PanelInGame.get()) panel->ActiveMe();
    if (auto* sound = MyLib::SoundManager::I()) sound->StopMusic();
    CameraControl* camera = CameraControl::I();
    // Passed to the camera flight as its callback, so the player is activated and the tutorial
    // shown after the intro. It holds Refs because the scene may be gone by then.
    auto begin = [player = _playerControl, panel = _myPanelInGame] {
        if (PlayerControl* p = player.get()) p->Active();
        if (Game3::PanelInGame* hud = panel.get()) hud->ShowTut();
    };
    if (!camera) {
        Log::Error("Game3Control: no camera rig in the scene; the tins can be chosen at once");
        begin();
        return;
    }
    camera->StartCamPath(DalgonaTuning::kPathTime, DalgonaTuning::kPoseTime, begin);
}

// Every call draws anew and nothing is remembered, so two calls may give different candies. Dead
// references are dropped first; with four left, the index runs from 0 to 3.
Dalgona* Game3Control::GetDalgona() {
    std::vector<Dalgona*> candies;
    for (const auto& candy : _allDalgonas)
        if (Dalgona* c = candy.get()) candies.push_back(c);
    if (candies.empty()) {
        Log::Error("Game3Control: the scene has no candy shapes");
        return nullptr;
    }
    return candies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candies.size())))];
}

void Game3Control::StartCountDown(int time) {
    if (time < 1) {
        Log::Error("Game3Control: a countdown of ", time, " s is refused; 1 s instead");
        time = 1;
    }
    _currentTime = time;
    // Stays set from here on, so later calls of AddTime change the clock itself and no longer the
    // start bonus.
    _isCountDownStarted = true;
    if (Game3::PanelInGame* panel = MyPanelInGame()) {
        panel->HideTut();
        panel->ShowTimeCountDownBoard();
    }
    // An earlier countdown is stopped first, or two would tick the same clock and it would run at
    // double speed.
    if (_crCountdown) StopCoroutine(_crCountdown);
    _crCountdown = StartCoroutine(IE_CountDown());
}

void Game3Control::ShowTime() {
    if (Game3::PanelInGame* panel = MyPanelInGame())
        panel->SetTextCountDown(std::to_string(std::max(_currentTime, 0)));
}

// Shows the time, waits a second, then takes one off. From 3 it shows 3, 2 and 1 for a second
// each, then 0 and the loss, so the player gets the full three seconds.
engine::Routine Game3Control::IE_CountDown() {
    while (true) {
        ShowTime();
        co_await engine::Wait::Seconds(1.0);
        // Checked after the wait, so a game that has left the Playing state in the meantime
        // neither loses a second nor ends in a time-out.
        if (!IsPlaying()) co_return;
        const int before = _currentTime;
        _currentTime -= 1;
        // At or below one second before the tick, so a clock set to nothing still ends.
        if (before <= 1) {
            _currentTime = 0;
            ShowTime();
            if (Game3::NeedleControl* needle = NeedleControl()) needle->BreakDalgona();
            // The handle is dropped first, so that StopCountDown does not try to stop the very
            // coroutine that is calling it.
            _crCountdown = {};
            StopCountDown();
            co_return;
        }
    }
}

// Despite its name this starts the whole loss, not just a stop of the clock. The flag lets the
// first call through and turns away others until GameOver is due, so a crack and a time-out close
// together count as one loss. Die comes after 1 s and GameOver after 3 s, both counted from this
// call.
void Game3Control::StopCountDown() {
    if (_isLossRunning) return;
    _isLossRunning = true;
    if (_crCountdown) StopCoroutine(_crCountdown);
    _crCountdown = {};
    // The crack or the time-out is shown: the sign has said what it had to.
    if (Game3::PanelInGame* panel = MyPanelInGame()) panel->HideWaring();
    SetShown(_nativeAdsContainer, false);
    if (CameraControl* camera = CameraControl::I()) camera->MoveToCamLose(0.5f);
    auto& scheduler = engine::Engine::Get().scheduler();
    scheduler.Invoke(
        this, 1.0, [this] { Die(); }, true);
    scheduler.Invoke(
        this, 3.0,
        [this] {
            // Lowered before GameOver, so that a second loss after a revive can run its course.
            _isLossRunning = false;
            if (GameMaster* master = GameMaster::I()) master->GameOver();
        },
        true);
}

void Game3Control::AddTime(int value) {
    if (!_isCountDownStarted) {
        // Before the clock starts there is nothing to add to, so the seconds are collected in
        // TimeStartBonus; StartCountDown does not read it.
        TimeStartBonus += value;
        return;
    }
    _currentTime += value;
    // Shown at once: the clock reads what was bought, not a tick later.
    if (_crCountdown) ShowTime();
}

void Game3Control::Revive() {
    GamePlayControl::Revive();
    // A candy cracked with 12 s left gives a new countdown of 22 s, and a time-out at 0 gives 10
    // s.
    StartCountDown(std::max(_currentTime, 0) + DalgonaTuning::kReviveTime);
}

void Game3Control::OnGameWin() {
    StartCoroutine(IE_GameWin());
}

void Game3Control::OnGameOver() {
    StartCoroutine(IE_GameOver());
}

engine::Routine Game3Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    CameraControl* camera = CameraControl::I();
    ShowWinEffect(camera);
    if (Game3::PanelInGame* panel = MyPanelInGame()) panel->HideWaring();
    co_await engine::Wait::Seconds(0.5);

    // Fetched again, since the camera found before the wait may no longer exist.
    if ((camera = CameraControl::I())) camera->MoveToCamWin(0.5f);
    // The win view shows the player cheering, without the clock and the booster.
    if (PanelBase* panel = GamePlayControl::PanelInGame.get()) panel->DeActiveMe();
    if (PlayerControl* player = _playerControl.get()) player->Win();
    Sfx::Named("win");
    SetShown(_nativeAdsContainer, false);
    co_await engine::Wait::Seconds(3.0);

    // The result loads 3.5 s after the win, which leaves three seconds for the cheering.
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
    Sfx::Fx(CategorySound::Fx_Win);
}

engine::Routine Game3Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    // The needle is switched off before the wait, so it does not stay active during the 1.5 s
    // until the result loads.
    if (Game3::NeedleControl* needle = NeedleControl()) needle->DeActive();
    if (Game3::PanelInGame* panel = MyPanelInGame()) panel->HideWaring();
    co_await engine::Wait::Seconds(1.5);

    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game3
