/*
 * Switches the tutorial and countdown board and writes the clock's text, skipping a missing text.
 */
#include "game/minigames/game12_escape/PanelInGame.h"

#include "game/core/utils/SetShown.h"

namespace Game12 {

void PanelInGame::HideTut() {
    SetShown(tutObject, false);
}

void PanelInGame::ShowTut() {
    SetShown(tutObject, true);
}

void PanelInGame::ShowTimeCountDownBoard() {
    // The board is the text's parent, so the text must stay its direct child.
    if (engine::Text* text = tmpCountDown.get())
        if (engine::Transform* board = text->transform()->parent()) board->gameObject()->SetActive(true);
}

void PanelInGame::SetTextCountDown(const std::string& text) {
    if (engine::Text* t = tmpCountDown.get()) t->text = text;
}

}  // namespace Game12
