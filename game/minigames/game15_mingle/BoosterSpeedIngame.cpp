/*
 * Runs the base booster's step first, then raises the player's speed if a player exists.
 */
#include "game/minigames/game15_mingle/BoosterSpeedIngame.h"

#include "game/minigames/game15_mingle/PlayerController.h"

namespace Game15 {

void BoosterSpeedIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerController* player = PlayerController::I.get()) player->ActiveBoosterSpeed(increaseValue);
}

}  // namespace Game15
