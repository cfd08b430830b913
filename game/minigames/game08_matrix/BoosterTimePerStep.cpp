/*
 * Stores the extra seconds in the controller before starting the play, because Game8Control adds
 * TimeBooster to the step time in OnActive; the play starts even without a controller.
 */
#include "game/minigames/game08_matrix/BoosterTimePerStep.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game08_matrix/Game8Control.h"

namespace Game8 {

void BoosterTimePerStep::Active() {
    if (Game8Control* control = Game8Control::I.get())
        control->TimeBooster = increaseValue;
    else
        Log::Error("BoosterTimePerStep: no glass shapes controller in the scene; no extra time");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game8
