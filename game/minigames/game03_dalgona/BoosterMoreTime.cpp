/*
 * Hands the extra seconds to the controller by overwriting its start bonus, so activating twice
 * with 15 still leaves 15.
 */
#include "game/minigames/game03_dalgona/BoosterMoreTime.h"

#include "game/core/Log.h"
#include "game/minigames/game03_dalgona/Game3Control.h"

namespace Game3 {

void BoosterMoreTime::Active() {
    if (Game3Control* control = Game3Control::I.get())
        control->TimeStartBonus = increase;
    else
        Log::Error("BoosterMoreTime: no Game3 controller in the scene; no extra time");
}

}  // namespace Game3
