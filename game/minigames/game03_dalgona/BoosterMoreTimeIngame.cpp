/*
 * Runs the base booster step first and then adds the seconds; without a controller the base step
 * has still happened.
 */
#include "game/minigames/game03_dalgona/BoosterMoreTimeIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game03_dalgona/Game3Control.h"

namespace Game3 {

void BoosterMoreTimeIngame::Booster() {
    BoosterIngame::Booster();
    if (Game3Control* control = Game3Control::I.get())
        control->AddTime(increase);
    else
        Log::Error("BoosterMoreTimeIngame: no Game3 controller in the scene; no extra time");
}

}  // namespace Game3
