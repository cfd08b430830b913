/*
 * Runs the round from start to result: OnActive swaps the panels and sets the walker going, and a
 * win or a loss starts a coroutine that gives feedback, waits and loads the result. The walker and
 * the panel are held as references and tested before use, so a missing one is logged or skipped.
 * OnInit must come before OnActive, because it fills the panel reference that OnActive shows.
 */
#include "game/minigames/game10_balance/Game10Control.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/utils/WinEffect.h"
#include "game/minigames/game10_balance/CameraControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game10 {

using MyLib::CategorySound;

void Game10Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    if (I.id() == id()) I.Reset();
}

void Game10Control::OnInit() {
    _myPanelInGame = GamePlayControl::PanelInGame.As<Game10::PanelInGame>();
    if (!_myPanelInGame) Log::Error("Game10Control: the in-game panel is missing or is not a Game10 panel");
    Sfx::Named("start");
}

void Game10Control::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(CategorySound::Mx_Game4);
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (Game10::PanelInGame* panel = MyPanelInGame()) panel->ActiveMe();
    if (Game10::PlayerControl* player = _playerControl.get())
        player->SetActive();
    else
        Log::Error("Game10Control: no player control is set");
}

engine::Routine Game10Control::IE_GameWin() {
    Sfx::Haptic(platform::HapticPreset::Success);
    if (CameraControl* camera = CameraControl::I()) {
        ShowWinEffect(camera);
        // Following stops before the zoom and the turn begin, so it does not pull against them.
        camera->StopFollow();
        if (Game10::PlayerControl* player = _playerControl.get()) {
            const engine::Vector3 at = player->transform()->position();
            camera->ZoomToTarget(at, 0.5f);
            camera->LookAtTarget(at + engine::Vector3{0, 0.5f, 0}, 0.5f);
        }
    }
    if (Game10::PanelInGame* panel = MyPanelInGame()) panel->DeActiveMe();
    // The half-second camera moves are over a full second before the win sound and the result.
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Win);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game10Control::IE_GameOver() {
    Sfx::Haptic(platform::HapticPreset::Failure);
    co_await engine::Wait::Seconds(1.5);
    Sfx::Fx(CategorySound::Fx_Lose);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game10
