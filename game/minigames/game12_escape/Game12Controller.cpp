/*
 * Runs the play's clock and its two endings. OnActive swaps the start panel for the in-game one
 * and starts the countdown coroutine, which ticks currentTime down and calls GameOver at zero;
 * Revive adds time and starts it anew. The win and loss coroutines set IsEndGame, which the leader
 * checks before boarding the van, and load the result after a short delay.
 */
#include "game/minigames/game12_escape/Game12Controller.h"

#include <cmath>

#include "engine/data/Prefs.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/shell/sound/Sfx.h"

namespace Game12 {

using MyLib::CategorySound;

void Game12Controller::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

void Game12Controller::Revive() {
    GamePlayControl::Revive();
    // Added to what is left, not set: a loss at 0 resumes with 15 s, a death at 20 with 35.
    currentTime += kReviveSeconds;
    StartCoutnDown();
}

void Game12Controller::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game12::PanelInGame>();
    if (!_myPanelInGame)
        Log::Error("Game12Controller: the in-game panel is missing or is not a Game12 panel");
    Sfx::Named("start");
}

void Game12Controller::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(CategorySound::Mx_Game4);
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (PanelBase* panel = GamePlayControl::PanelInGame.get()) panel->ActiveMe();
    StartCoutnDown();
}

void Game12Controller::StartCoutnDown() {
    if (Game12::PanelInGame* panel = MyPanelInGame()) {
        panel->HideTut();
        panel->ShowTimeCountDownBoard();
    }
    // Exactly one countdown runs.
    StopCountDown();
    crCountdown = StartCoroutine(IE_CountDown());
}

void Game12Controller::StopCountDown() {
    if (crCountdown) StopCoroutine(crCountdown);
    crCountdown = {};
}

void Game12Controller::WriteTime() {
    if (Game12::PanelInGame* panel = MyPanelInGame())
        if (engine::Text* text = panel->tmpCountDown.get())
            text->text = std::to_string(static_cast<int>(std::lround(currentTime)));
}

engine::Routine Game12Controller::IE_CountDown() {
    while (true) {
        WriteTime();
        co_await engine::Wait::Seconds(1.0);
        GameMaster* master = GameMaster::I();
        // Checked after the wait, so the second in which play stopped is not taken off, and the
        // coroutine ends by itself.
        if (!master || master->TypeStateGame() != TypeStateGame::Playing) co_return;
        currentTime -= 1.f;
        if (currentTime <= 0.f) {
            // Zero is written before GameOver, as the loop's own WriteTime is not reached again.
            currentTime = 0.f;
            WriteTime();
            master->GameOver();
            co_return;
        }
    }
}

engine::Routine Game12Controller::IE_GameWin() {
    Sfx::Fx(CategorySound::Fx_Win);
    engine::Prefs::SetInt(kWinKey, 1);
    IsEndGame = true;
    if (engine::GameObject* fx = fxWin.get()) fx->SetActive(true);
    co_await engine::Wait::Seconds(3.0);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game12Controller::IE_GameOver() {
    Sfx::Fx(CategorySound::Fx_Lose);
    IsEndGame = true;
    co_await engine::Wait::Seconds(1.5);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game12
