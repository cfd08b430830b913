/*
 * Runs a round from set-up to result. OnInit picks the level record and hands the holes their
 * intervals, OnActive starts the holes and the taps, and Update counts _timePlay up until the
 * level's time is spent. Smashes arrive through HitOne, which asks the GameMaster for the win. The
 * win and loss handlers stop play, wait and load the result. PlayerControl reaches this object
 * through the static I.
 */
#include "game/minigames/game07_smash/Game7Control.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/WinEffect.h"
#include "game/shell/sound/Sfx.h"

namespace Game7 {

using MyLib::CategorySound;

void Game7Control::Awake() {
    I = this;
}

void Game7Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

void Game7Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game7::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game7Control: the in-game panel is missing or is not a Game7 panel");
    const int index = LevelRecords::Index(kLevelKey, static_cast<int>(_allGameLevels.size()));
    // With a negative index _gameLevel stays as it was.
    if (index >= 0) _gameLevel = _allGameLevels[static_cast<std::size_t>(index)];
    const auto& intervals = _gameLevel.TimeIntervalHoles;
    for (std::size_t i = 0; i < _allHoles.size(); ++i) {
        Hole* hole = _allHoles[i].get();
        if (!hole) continue;
        if (i < intervals.size())
            hole->Init(intervals[i]);
        else
            Log::Error("Game7Control: the level has no interval for hole ", i, "; it keeps ",
                       hole->_timeInterval);
    }
    ShowProgress();
    if (Game7::PanelInGame* panel = MyPanelInGame())
        panel->SetTimeCounter(ClockText::SecondsAndHundredths(_gameLevel.Time));
    Sfx::Music(CategorySound::Mx_Game4);
}

void Game7Control::OnActive() {
    if (PlayerControl* player = _playerControl.get())
        player->Active();
    else
        Log::Error("Game7Control: no player control is set; taps do nothing");
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game7::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    const auto& intervals = _gameLevel.TimeIntervalHoles;
    // First openings are offset by the shortest interval: holes with 2, 3 and 5 seconds open after
    // 0, 1 and 3.
    const float m = intervals.empty() ? 0.f : *std::min_element(intervals.begin(), intervals.end());
    for (const auto& held : _allHoles)
        if (Hole* hole = held.get()) hole->Active(m);
}

void Game7Control::Update() {
    GameMaster* master = GameMaster::I();
    if (!master || master->TypeStateGame() != TypeStateGame::Playing) return;
    // A second loss while the offer is open would be final: the countdown and its end test wait.
    if (IsWaitingRevive()) return;
    _timePlay += engine::Time::deltaTime();
    const float remaining = _gameLevel.Time - _timePlay;
    Game7::PanelInGame* panel = MyPanelInGame();
    if (panel) panel->SetTimeCounter(ClockText::SecondsAndHundredths(remaining));
    if (remaining > 0.f) return;
    // No smash counts until the player has answered the offer.
    if (PlayerControl* player = _playerControl.get()) player->DeActive();
    master->GameOver();
}

void Game7Control::Revive() {
    GamePlayControl::Revive();
    // In a 30 second level the time played becomes 20, leaving 10. The clamp gives a level shorter
    // than 10 seconds its full time and no more.
    _timePlay = std::max(0.f, _gameLevel.Time - kReviveTime);
    if (PlayerControl* player = _playerControl.get()) player->Active();
}

void Game7Control::HitOne() {
    ++_currentHitSuccess;
    // Equality asks for the win once, on the hit that reaches the goal; a later hit only raises
    // the count.
    if (_currentHitSuccess == _gameLevel.Goal)
        if (GameMaster* master = GameMaster::I()) master->GameWin();
    ShowProgress();
}

void Game7Control::ShowProgress() {
    if (Game7::PanelInGame* panel = MyPanelInGame())
        panel->UpdateUIProgress(_currentHitSuccess, _gameLevel.Goal);
}

void Game7Control::EndGame() {
    if (PlayerControl* player = _playerControl.get()) player->DeActive();
    // A hole made inactive can still close, but it no longer schedules another opening.
    for (const auto& held : _allHoles)
        if (Hole* hole = held.get()) hole->DeActive();
}

void Game7Control::OnGameWin() {
    LevelRecords::CountWin(kLevelKey);
    StartCoroutine(IE_GameWin());
}

void Game7Control::OnGameOver() {
    StartCoroutine(IE_GameOver());
}

engine::Routine Game7Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    EndGame();
    Sfx::Named("win");
    ShowWinEffect(engine::Camera::main());
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game7Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    EndGame();
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game7
