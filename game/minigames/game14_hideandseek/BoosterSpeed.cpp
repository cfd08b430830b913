/*
 * Passes increaseValue to the player's ClaimSpeedBooster, and does nothing when there is no
 * player.
 */
#include "game/minigames/game14_hideandseek/BoosterSpeed.h"

#include "game/minigames/game14_hideandseek/PlayerController.h"

namespace Game14 {

void BoosterSpeed::Active() {
    if (PlayerController* player = PlayerController::I.get()) player->ClaimSpeedBooster(increaseValue);
}

}  // namespace Game14
