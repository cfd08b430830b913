/*
 * Draws one node of the round bar: it writes the number, hides all four status looks, then shows
 * the one for the given status. Unset references are skipped.
 */
#include "game/core/UINodeRound.h"

#include <string>

void UINodeRound::Setup(int round, UIRoundBar::Status status) {
    if (engine::Text* label = tmpRound.get()) label->text = std::to_string(round + 1);
    // The order must match the values of UIRoundBar::Status, which index this array: Failure is 2
    // and picks goFailure.
    const engine::Ref<engine::GameObject> looks[] = {goPlaying, goPass, goFailure, goLock};
    for (const auto& look : looks)
        if (engine::GameObject* go = look.get()) go->SetActive(false);
    if (engine::GameObject* shown = looks[static_cast<int>(status)].get()) shown->SetActive(true);
    gameObject()->SetActive(true);
}
