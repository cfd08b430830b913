/*
 * Writes the hit count and clock text to the display, skipping widgets that are not set.
 */
#include "game/minigames/game07_smash/PanelInGame.h"

namespace Game7 {

void PanelInGame::UpdateUIProgress(int current, int total) {
    // 3 hits of 10 fill 0.3; a total of zero gives an empty bar, not a division by it.
    if (engine::Image* fill = _fillProgress.get())
        fill->SetFillAmount(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.f);
    if (engine::Text* value = _tmpProgressValue.get())
        value->text = std::to_string(current) + "/" + std::to_string(total);
}

void PanelInGame::SetTimeCounter(const std::string& text) {
    if (engine::Text* label = _tmpTimeCounter.get()) label->text = text;
}

}  // namespace Game7
