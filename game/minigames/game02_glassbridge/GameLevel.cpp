/*
 * Collects a bridge's rows from its children when it wakes and answers queries about them, giving
 * null, 0 or a fallback clock where the level's data is unusable.
 */
#include "game/minigames/game02_glassbridge/GameLevel.h"

#include "game/core/Log.h"

namespace Game2 {

void GameLevel::Awake() {
    // Any rows listed beforehand are dropped; the search order of the children becomes the row
    // index that StepAt uses.
    _allSteps.clear();
    for (Step* step : GetComponentsInChildren<Step>(true)) _allSteps.emplace_back(step);
    if (_allSteps.empty()) Log::Error("Game2 GameLevel ", gameObject()->name(), ": the bridge has no rows");
}

int GameLevel::TotalTime() const {
    if (_totalTime >= 1) return _totalTime;
    Log::Error("Game2 GameLevel ", gameObject()->name(), ": a clock of ", _totalTime, " s is refused; ",
               kFallbackTime, " s instead");
    return kFallbackTime;
}

int GameLevel::NumberLane() const {
    const Step* first = StepAt(0);
    return first ? first->NumberLane() : 0;
}

Step* GameLevel::StepAt(int index) const {
    // Callers may step one past the end: with 6 rows, index 6 gives null.
    if (index < 0 || index >= StepCount()) return nullptr;
    return _allSteps[static_cast<std::size_t>(index)].get();
}

}  // namespace Game2
