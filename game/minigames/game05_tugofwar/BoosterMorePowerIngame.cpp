/*
 * Runs the base booster's step, then multiplies the shared PlayerControl's tap power. Gains
 * compound: 0.15 on top of an earlier 0.15 gives 1.3225 times.
 */
#include "game/minigames/game05_tugofwar/BoosterMorePowerIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"

namespace Game5 {

void BoosterMorePowerIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerControl* player = PlayerControl::I.get())
        player->_speedUpPower *= 1.f + increaseValue;
    else
        Log::Error("BoosterMorePowerIngame: no player control in the scene; no extra power");
}

}  // namespace Game5
