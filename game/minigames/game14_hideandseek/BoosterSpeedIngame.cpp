/*
 * Runs the base class's booster step first, then passes increaseValue to the player if there is
 * one.
 */
#include "game/minigames/game14_hideandseek/BoosterSpeedIngame.h"

#include "game/minigames/game14_hideandseek/PlayerController.h"

namespace Game14 {

void BoosterSpeedIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerController* player = PlayerController::I.get()) player->ClaimSpeedBooster(increaseValue);
}

}  // namespace Game14
