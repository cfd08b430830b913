/*
 * Puts the clock text and the tutorial hints on screen, skipping the text when no label is set.
 */
#include "game/minigames/game02_glassbridge/PanelInGame.h"

#include "game/core/utils/SetShown.h"

namespace Game2 {

void PanelInGame::SetTextCountDown(const std::string& text) {
    if (engine::Text* label = _tmpCountDown.get()) label->text = text;
}

void PanelInGame::ShowTut(int lane) {
    // A row of two has no middle glass, so the hand is switched off for it.
    SetShown(_midHandTut, lane == 3);
    SetShown(_tutObject, true);
}

void PanelInGame::HideTut() {
    SetShown(_tutObject, false);
}

}  // namespace Game2
