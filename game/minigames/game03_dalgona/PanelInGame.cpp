/*
 * Shows, hides and fills the countdown board, tutorial card and warning sign when other code asks,
 * and makes no decision about the play itself.
 */
#include "game/minigames/game03_dalgona/PanelInGame.h"

#include "game/core/utils/SetShown.h"

namespace Game3 {

void PanelInGame::Awake() {
    I = this;
}

void PanelInGame::OnDestroy() {
    if (I.id() == id()) I.Reset();
}

void PanelInGame::ShowTut() {
    SetShown(_tutObject, true);
}

void PanelInGame::HideTut() {
    SetShown(_tutObject, false);
}

void PanelInGame::ShowWarning() {
    // NeedleControl calls this on each frame of the shaking phase, so a sign that is already on is
    // left alone.
    if (engine::GameObject* warning = _warningObject.get(); warning && !warning->activeSelf())
        warning->SetActive(true);
}

void PanelInGame::HideWaring() {
    if (engine::GameObject* warning = _warningObject.get(); warning && warning->activeSelf())
        warning->SetActive(false);
}

// Finds the board as the text's direct parent, so the label must stay its immediate child.
void PanelInGame::ShowTimeCountDownBoard() {
    if (engine::Text* text = _tmpCountDown.get())
        if (engine::Transform* board = text->transform()->parent()) board->gameObject()->SetActive(true);
}

void PanelInGame::SetTextCountDown(const std::string& text) {
    if (engine::Text* label = _tmpCountDown.get()) label->text = text;
}

}  // namespace Game3
