/*
 * Runs the step countdown and the start, loss and win of a play. OnInit picks the level and lays
 * out the board, OnActive reveals it and sends the camera to follow the jumper, and Update counts
 * _timePlay up against _gameLevel.Time while the master's state is Playing. Running out of time is
 * a loss, and both endings wait in a coroutine before loading the result.
 */
#include "game/minigames/game08_matrix/Game8Control.h"

#include <cstdio>

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/ClockText.h"
#include "game/core/utils/LevelRecords.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game08_matrix/CameraControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game8 {

using MyLib::CategorySound;

void Game8Control::Awake() {
    I = this;
}

void Game8Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

std::string Game8Control::StepLabel(float seconds) {
    char text[32];
    // Plain decimal text whatever the locale: 3 -> "3", 3.5 -> "3.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return std::string(text) + ":00";
}

void Game8Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game8::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game8Control: the in-game panel is missing or is not a Game8 panel");
    const int index = LevelRecords::Index(kLevelKey, static_cast<int>(_allGameLevels.size()));
    // A copy, so the time that boosters add never reaches the level table. A negative index keeps
    // the default record of 4 s.
    if (index >= 0) _gameLevel = _allGameLevels[static_cast<std::size_t>(index)];
    if (BoardControl* board = _boardControl.get())
        board->Init();
    else
        Log::Error("Game8Control: no board is set");
    Sfx::Named("start");
}

void Game8Control::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(CategorySound::Mx_Game4);
    if (BoardControl* board = _boardControl.get()) board->Active();
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game8::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (CameraControl* camera = CameraControl::I())
        camera->MoveToPosStartFollow(0.5f, [camera = engine::Ref<CameraControl>(camera)] {
            if (CameraControl* c = camera.get()) c->StartFollow();
        });
    // Added before the label is written: a 3 s step with a 1 s booster shows "4:00".
    _gameLevel.Time += TimeBooster;
    if (Game8::PanelInGame* panel = MyPanelInGame()) panel->SetTimeCounter(StepLabel(_gameLevel.Time));
}

// Stopping clears the elapsed time as well, so every start gives a full step.
void Game8Control::SetCountDown(bool isStart) {
    _isStartCountDown = isStart;
    _timePlay = 0.f;
}

void Game8Control::Update() {
    GameMaster* master = GameMaster::I();
    if (!master || master->TypeStateGame() != TypeStateGame::Playing || !_isStartCountDown) return;
    _timePlay += engine::Time::deltaTime();
    const float remaining = _gameLevel.Time - _timePlay;
    Game8::PanelInGame* panel = MyPanelInGame();
    if (panel) panel->SetTimeCounter(ClockText::SecondsAndHundredths(remaining));
    if (remaining > 0.f) return;
    // Stopped first: nothing raises the loss again while the revive offer is open.
    _isStartCountDown = false;
    // The master hears of the loss first, and the board closes the jump on its game-over event;
    // then the row under the jumper breaks and the jumper falls.
    master->GameOver();
    if (BoardControl* board = _boardControl.get()) board->BreakCurrentLine();
    if (Game8::PlayerControl* player = PlayerControl()) player->Fall();
}

// The revived step starts from zero elapsed time, with any booster seconds still in
// _gameLevel.Time.
void Game8Control::Revive() {
    GamePlayControl::Revive();
    _timePlay = 0.f;
    _isStartCountDown = true;
}

void Game8Control::OnGameWin() {
    // Counted before the 3 s celebration, so the win does not depend on the coroutine reaching its
    // end.
    LevelRecords::CountWin(kLevelKey);
    StartCoroutine(IE_GameWin());
}

void Game8Control::OnGameOver() {
    StartCoroutine(IE_GameOver());
}

engine::Routine Game8Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    if (CameraControl* camera = CameraControl::I()) {
        camera->StopFollow();
        ShowWinEffect(camera);
        camera->MoveToPosCamWin(0.5f);
    }
    Sfx::Named("win");
    co_await engine::Wait::Seconds(3.0);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game8Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    if (CameraControl* camera = CameraControl::I()) camera->StopFollow();
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game8
