/*
 * Shows or hides the wins label and writes its text; SetText changes the numbers without making a
 * hidden view visible.
 */
#include "game/minigames/game15_mingle/WinsInARowView.h"

#include <string>

namespace Game15 {

void WinsInARowView::Show(int wins, int total) {
    gameObject()->SetActive(true);
    SetText(wins, total);
}

void WinsInARowView::SetText(int wins, int total) {
    if (engine::Text* t = winText.get()) t->text = std::to_string(wins) + "/" + std::to_string(total);
}

void WinsInARowView::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Game15
