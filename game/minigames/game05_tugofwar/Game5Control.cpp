/*
 * Runs the match around the player control, which owns the rope and decides who won. OnActive
 * readies the bar, the player control and both teams; Update then counts the clock and, when it
 * runs out, leaves the verdict to PlayerControl::EndGame. The win and the loss each play as a
 * coroutine that poses the teams, moves the camera, breaks the rope through EndPull and at last
 * has GameMaster load the result.
 */
#include "game/minigames/game05_tugofwar/Game5Control.h"

#include <algorithm>

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game05_tugofwar/CameraControl.h"
#include "game/shell/sound/Sfx.h"
#include "game/shell/sound/SoundManagerByString.h"

namespace Game5 {

namespace {

using MyLib::CategorySound;

// Empty references are skipped, so a team list may have gaps.
template <class F>
void ForEach(const std::vector<engine::Ref<Game5Character>>& team, F&& f) {
    for (const auto& member : team)
        if (Game5Character* m = member.get()) f(*m);
}

}  // namespace

void Game5Control::Awake() { I = this; }

void Game5Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Cleared only while it still points here, so another instance that has since set it in Awake
    // keeps its place.
    if (I.id() == id()) I.Reset();
}

void Game5Control::Update() {
    const GameMaster* master = GameMaster::I();
    if (!master || master->TypeStateGame() != TypeStateGame::Playing) return;
    // While the offer is open a second loss would be final, so the clock and its end test wait.
    if (IsWaitingRevive()) return;
    _timePlay += engine::Time::deltaTime();
    const float remaining = _totalTime - _timePlay;
    Game5::PanelInGame* panel = MyPanelInGame();
    if (panel) panel->SetTimeCounter(ClockText::SecondsAndHundredths(remaining));
    if (remaining > 0.f) return;
    _isTimeOut = true;
    if (PlayerControl* player = _playerControl.get())
        player->EndGame();
    else
        Log::Error("Game5Control: the clock ran out but no player control is set");
}

void Game5Control::Revive() {
    GamePlayControl::Revive();
    Sfx::Music(CategorySound::Fx_Voice_TugOfWall);
    // A revive after a loss at the rope's end leaves the clock as it was.
    if (_isTimeOut) {
        _isTimeOut = false;
        // The min drops the last frame's overrun: at 45.02 of 45 seconds the time becomes 45 - 10
        // = 35, which leaves exactly 10.
        _timePlay = std::min(_timePlay, _totalTime) - kReviveTime;
    }
}

void Game5Control::OnInit() {
    // A panel of another type gives an empty reference, which MyPanelInGame() returns as null; its
    // callers check for that.
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game5::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game5Control: the in-game panel is missing or is not a Game5 panel");
    Sfx::Music(CategorySound::Mx_Game4);
}

void Game5Control::OnActive() {
    // The Game5:: is needed, as the inherited member PanelInGame hides the type of that name
    // inside this class.
    Game5::PanelInGame* panel = MyPanelInGame();
    // This comes before the player control's Active(), which reads the ends of the band from the
    // same bar.
    if (Game5::UIPowerBar2* bar = panel ? panel->UIPowerBar2() : nullptr) bar->SetValue();
    if (PlayerControl* player = _playerControl.get())
        player->Active();
    else
        Log::Error("Game5Control: no player control is set; taps do nothing");
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (panel) panel->ActiveMe();
    Sfx::Music(CategorySound::Fx_Voice_TugOfWall);
    ForEach(_playerTeams, [](Game5Character& m) { m.StartPull(); });
    ForEach(_enemyTeams, [](Game5Character& m) { m.StartPull(); });
}

void Game5Control::OnGameWin() { StartCoroutine(WinRoutine()); }

void Game5Control::OnGameOver() { StartCoroutine(LoseRoutine()); }

// Shared by both endings. PlayerControl::Win only clears its active flag, so it serves a loss as
// well.
void Game5Control::EndPull() {
    if (engine::GameObject* rope = _mainRope.get()) rope->SetActive(false);
    if (engine::GameObject* broken = _breakRope.get()) broken->SetActive(true);
    if (PlayerControl* player = _playerControl.get()) player->Win();
    // Only the warning goes: the bar and the clock stay over the end pose.
    if (Game5::PanelInGame* panel = MyPanelInGame()) panel->SetActiveWarning(false);
}

engine::Routine Game5Control::WinRoutine() {
    Sfx::Haptic(platform::HapticPreset::Success);
    CameraControl* camera = CameraControl::I();
    ShowWinEffect(camera);
    ForEach(_playerTeams, [](Game5Character& m) { m.Win(); });
    if (camera) camera->MoveToPosCamWin(0.5f);
    Sfx::Named("win");
    co_await engine::Wait::Seconds(0.15);

    EndPull();
    // As many opponents go down as the player's team has members; the rest stay standing.
    const std::size_t beaten = std::min(_playerTeams.size(), _enemyTeams.size());
    // Counts places, not falls: with 5 players and 7 opponents the first 5 entries are used up,
    // even if one is empty or has already fallen.
    for (std::size_t i = 0; i < beaten; ++i)
        if (Game5Character* m = _enemyTeams[i].get()) m->Lose();
    co_await engine::Wait::Seconds(1.5);

    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game5Control::LoseRoutine() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    ForEach(_enemyTeams, [](Game5Character& m) { m.Win(); });
    if (CameraControl* camera = CameraControl::I()) camera->MoveToPosCamLose(0.5f);
    // As long as the camera's move, so the rope breaks once the camera has arrived; on a win it
    // breaks 0.15 seconds into the move.
    co_await engine::Wait::Seconds(0.5);

    EndPull();
    ForEach(_playerTeams, [](Game5Character& m) { m.Lose(); });
    co_await engine::Wait::Seconds(1.5);

    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game5
