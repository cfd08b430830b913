/*
 * Shows or hides the panel's power bar and resets it to zero either way.
 */
#include "game/minigames/game04_marbles/PanelInGame.h"

namespace Game4 {

void PanelInGame::ActiveForceBar(bool isActive) {
    Game4::UIPowerBar* bar = UIPowerBar();
    if (!bar) return;
    bar->gameObject()->SetActive(isActive);
    bar->UpdateValue(0.f);
}

}  // namespace Game4
