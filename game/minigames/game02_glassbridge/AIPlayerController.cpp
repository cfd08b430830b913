/*
 * Starts the bots together when GameStart is raised and holds the list of true glasses through
 * which they share what they find.
 */
#include "game/minigames/game02_glassbridge/AIPlayerController.h"

#include <algorithm>

#include "game/minigames/game02_glassbridge/Game2Control.h"

namespace Game2 {

void AIPlayerController::Awake() {
    I = this;
}

void AIPlayerController::OnDestroy() {
    // Awake overwrites I, so an older controller must not clear the slot of a newer one.
    if (I.id() == id()) I.Reset();
}

void AIPlayerController::OnEnable() {
    Game2Control::GameStart.Add(this, &AIPlayerController::OnlyAIPlayerJumpStep);
}

void AIPlayerController::OnDisable() {
    Game2Control::GameStart.Remove(this, &AIPlayerController::OnlyAIPlayerJumpStep);
}

bool AIPlayerController::HasTrueStep(const StepObject* glass) const {
    return std::any_of(_trueSteps.begin(), _trueSteps.end(),
                       [glass](const engine::Ref<StepObject>& held) { return held.get() == glass; });
}

void AIPlayerController::AddTrueStep(StepObject* glass) {
    // No duplicates may enter: AIPlayer reads the entry at its row index, and a repeat would shift
    // the later rows.
    if (glass && glass->IsTrueMove() && !HasTrueStep(glass)) _trueSteps.emplace_back(glass);
}

void AIPlayerController::OnlyAIPlayerJumpStep() {
    _trueSteps.clear();
    for (const auto& held : _AIPlayers)
        if (AIPlayer* bot = held.get()) bot->AIPlayerJump();
}

void AIPlayerController::GetAllAIPlayers() {
    _AIPlayers.clear();
    for (AIPlayer* bot : GetComponentsInChildren<AIPlayer>(true)) _AIPlayers.emplace_back(bot);
}

}  // namespace Game2
