/*
 * Applies the booster chosen before play: it raises the walker's speed, then starts the game, even
 * when no walker was found.
 */
#include "game/minigames/game10_balance/BoosterSpeedUp.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game10_balance/PlayerControl.h"

namespace Game10 {

void BoosterSpeedUp::Active() {
    if (PlayerControl* player = PlayerControl::I.get())
        player->_speedMove *= 1.f + increaseValue;
    else
        Log::Error("BoosterSpeedUp: no walker in the scene; no extra speed");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game10
