/*
 * Applies the speed booster used during play, after the base class has done its own part.
 */
#include "game/minigames/game10_balance/BoosterSpeedUpIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game10_balance/PlayerControl.h"

namespace Game10 {

void BoosterSpeedUpIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerControl* player = PlayerControl::I.get())
        player->_speedMove *= 1.f + increaseValue;
    else
        Log::Error("BoosterSpeedUpIngame: no walker in the scene; no extra speed");
}

}  // namespace Game10
