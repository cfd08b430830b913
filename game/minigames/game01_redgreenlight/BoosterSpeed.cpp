/*
 * Multiplies the player's moveSpeed by 1 + increaseValue, so repeated use compounds; without a
 * player it only logs an error.
 */
#include "game/minigames/game01_redgreenlight/BoosterSpeed.h"

#include "game/minigames/game01_redgreenlight/PlayerController.h"

namespace Game1 {

void BoosterSpeed::Active() {
    if (PlayerController* player = PlayerController::I.get())
        player->moveSpeed *= 1.f + increaseValue;
    else
        engine::Log::Error("BoosterSpeed: no player to speed up");
}

}  // namespace Game1
