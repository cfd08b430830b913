/*
 * Raises the step time of the running play, which the countdown reads every frame: a 4 s step with
 * 1 s left has 2 s after +1.
 */
#include "game/minigames/game08_matrix/BoosterTimePerStepIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game08_matrix/Game8Control.h"

namespace Game8 {

void BoosterTimePerStepIngame::Booster() {
    BoosterIngame::Booster();
    if (Game8Control* control = Game8Control::I.get())
        control->AddMoreTime(increaseValue);
    else
        Log::Error("BoosterTimePerStepIngame: no glass shapes controller in the scene; no extra time");
}

}  // namespace Game8
