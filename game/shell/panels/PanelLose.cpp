/*
 * Loads game 0 at most once; a press that finds no GameMaster leaves the latch open for another.
 */
#include "game/shell/panels/PanelLose.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"

void PanelLose::PlayAgain_OnClick() {
    if (_acted) return;
    auto* master = GameMaster::I();
    if (!master) {
        Log::Error("PanelLose: no GameMaster in the scene");
        return;
    }
    _acted = true;
    master->LoadGame(0);
    PlayFXClick();
}
