/*
 * Puts the clock text and the stone warning on screen, leaving the text alone when no label is
 * set.
 */
#include "game/minigames/game11_wallclimb/PanelInGame.h"

#include "game/core/utils/SetShown.h"

namespace Game11 {

void PanelInGame::SetTimeCounter(const std::string& text) {
    if (engine::Text* label = _tmpTimeCounter.get()) label->text = text;
}

void PanelInGame::ShowWarning() {
    SetShown(_warning, true);
}

}  // namespace Game11
