/*
 * Runs the base booster's step, then scales moveSpeed on top of earlier boosts: two of 0.15 give
 * 1.15 * 1.15 = 1.3225.
 */
#include "game/minigames/game01_redgreenlight/BoosterSpeedIngame.h"

#include "game/minigames/game01_redgreenlight/PlayerController.h"

namespace Game1 {

void BoosterSpeedIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerController* player = PlayerController::I.get())
        player->moveSpeed *= 1.f + increaseValue;
    else
        engine::Log::Error("BoosterSpeedIngame: no player to speed up");
}

}  // namespace Game1
