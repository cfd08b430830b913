/*
 * Takes the game from its start panel into play and on to the result. OnActive swaps the start
 * sound and panel for music and the play panel, and makes the player active, which the knife
 * enemies wait for before they look. The ending routines give their sound or effect time, 3 s for
 * a win and 1.5 s for a loss, before loading the result.
 */
#include "game/minigames/game13_runaway/Game13Controller.h"

#include "engine/data/Prefs.h"
#include "game/core/GameMaster.h"
#include "game/core/panels/PanelBase.h"
#include "game/minigames/game13_runaway/PlayerController.h"
#include "game/shell/sound/Sfx.h"

namespace Game13 {

using MyLib::CategorySound;

void Game13Controller::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Cleared only while it still points here, so a newer controller that registered in Awake
    // keeps its place.
    if (I.id() == id()) I.Reset();
}

void Game13Controller::OnInit() {
    Sfx::Named("start");
}

void Game13Controller::OnActive() {
    Sfx::StopNamed("start");
    Sfx::Music(CategorySound::Mx_Game4);
    if (PanelBase* start = PanelStart.get()) start->DeActiveMe();
    if (PanelBase* panel = PanelInGame.get()) panel->ActiveMe();
    if (PlayerController* player = PlayerController::I()) player->IsActive = true;
}

engine::Routine Game13Controller::IE_GameWin() {
    Sfx::Fx(CategorySound::Fx_Win);
    // Stored before the wait, so the win is set even if the scene is left during those 3 s.
    engine::Prefs::SetInt(kWinKey, 1);
    if (engine::GameObject* fx = fxWin.get()) fx->SetActive(true);
    co_await engine::Wait::Seconds(3.0);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

engine::Routine Game13Controller::IE_GameOver() {
    Sfx::Fx(CategorySound::Fx_Lose);
    co_await engine::Wait::Seconds(1.5);
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace Game13
