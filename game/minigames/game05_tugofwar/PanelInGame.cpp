/*
 * Shows the clock text and the warning; PlayerControl sets the warning each active frame, so
 * SetActive runs only on a change.
 */
#include "game/minigames/game05_tugofwar/PanelInGame.h"

namespace Game5 {

void PanelInGame::SetTimeCounter(const std::string& text) {
    if (engine::Text* counter = _tmpTimeCounter.get()) counter->text = text;
}

void PanelInGame::SetActiveWarning(bool isActive) {
    engine::GameObject* warning = _warningObject.get();
    if (warning && warning->activeSelf() != isActive) warning->SetActive(isActive);
}

}  // namespace Game5
