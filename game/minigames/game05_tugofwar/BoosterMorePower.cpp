/*
 * Multiplies the shared PlayerControl's tap power by 1 + increaseValue, 1.15 by default, then
 * starts the game, even when no player control was found to strengthen.
 */
#include "game/minigames/game05_tugofwar/BoosterMorePower.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game05_tugofwar/PlayerControl.h"

namespace Game5 {

void BoosterMorePower::Active() {
    if (PlayerControl* player = PlayerControl::I.get())
        player->_speedUpPower *= 1.f + increaseValue;
    else
        Log::Error("BoosterMorePower: no player control in the scene; no extra power");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game5
