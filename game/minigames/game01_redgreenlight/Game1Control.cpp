/*
 * Connects the mini-game's life cycle to the display, the sounds and the game master. Activation
 * presses the display's start button in code; a win or a loss plays its sound and then loads the
 * result.
 */
#include "game/minigames/game01_redgreenlight/Game1Control.h"

#include "engine/data/Prefs.h"
#include "game/core/GameMaster.h"
#include "game/core/sound/SoundManager.h"
#include "game/minigames/game01_redgreenlight/Game1Keys.h"
#include "game/minigames/game01_redgreenlight/UiManager.h"
#include "game/shell/sound/Sfx.h"
#include "game/shell/sound/SoundManagerByString.h"

namespace Game1 {

namespace {

void LoadResult() {
    if (GameMaster* master = GameMaster::I()) master->LoadResult();
}

}  // namespace

void Game1Control::Awake() { I = this; }

void Game1Control::OnDestroy() {
    GamePlayControl::OnDestroy();
    // Cleared only while it still refers to this object, so a controller that has since taken the
    // place keeps it.
    if (I.id() == id()) I.Reset();
}

void Game1Control::Revive() { GamePlayControl::Revive(); }

void Game1Control::OnInit() {}

void Game1Control::OnActive() {
    if (UiManager* ui = UiManager::instance.get())
        ui->btnstart();
    else
        engine::Log::Error("Game1Control: no heads-up display in the scene, play cannot begin");
}

void Game1Control::OnGameWin() {
    Sfx::Fx(MyLib::CategorySound::Fx_Win);
    // Stored before the result loads, so the win is already on record by then.
    engine::Prefs::SetInt(Game1Keys::kWinGame1, 1);
    LoadResult();
}

void Game1Control::OnGameOver() {
    Sfx::Fx(MyLib::CategorySound::Fx_Lose);
    LoadResult();
}

void Game1Control::OnReloadGame() {
    if (auto* sounds = SoundManagerByString::I()) {
        sounds->stop("enem");
        sounds->stop("search");
    }
}

}  // namespace Game1
