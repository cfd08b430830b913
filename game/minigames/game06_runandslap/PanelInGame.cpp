/*
 * Passes the player's health to the bar and toggles the warning and tutorial; while a forced hide
 * is set, health updates leave the warning as it is.
 */
#include "game/minigames/game06_runandslap/PanelInGame.h"

#include "game/core/utils/SetShown.h"

namespace Game6 {

void PanelInGame::UpdateUIPlayerHpBar(float value) {
    if (!_isForceHideWarning) SetShown(_warning, value <= UIHPBar::kLowHp);
    if (UIHPBar* bar = PlayerHPBar()) bar->UpdateUI(value);
}

void PanelInGame::SetActiveWarning(bool show, bool forceHide) {
    _isForceHideWarning = forceHide;
    SetShown(_warning, show);
}

void PanelInGame::ShowTutFight() {
    SetShown(_tutFight, true);
}

}  // namespace Game6
