/*
 * Shows the group size and its hint: Show and Hide switch the whole object, while ShowTut switches
 * just the hint label.
 */
#include "game/minigames/game15_mingle/NumberRequirementView.h"

#include <string>

namespace Game15 {

void NumberRequirementView::Show(int n) {
    if (engine::Text* t = numberText.get()) t->text = std::to_string(n);
    gameObject()->SetActive(true);
}

void NumberRequirementView::ShowTut(int n) {
    engine::Text* t = tutText.get();
    if (!t) return;
    t->text = "GET INTO GROUPS OF " + std::to_string(n);
    // With -1 the text is still written, but the label is switched off.
    t->gameObject()->SetActive(n > 0);
}

void NumberRequirementView::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Game15
