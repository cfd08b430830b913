/*
 * Passes its speed increase to the scene's player on activation, or logs an error when there is
 * none.
 */
#include "game/minigames/game15_mingle/BoosterSpeed.h"

#include "game/core/Log.h"
#include "game/minigames/game15_mingle/PlayerController.h"

namespace Game15 {

void BoosterSpeed::Active() {
    if (PlayerController* player = PlayerController::I.get())
        player->ActiveBoosterSpeed(increaseValue);
    else
        Log::Error("BoosterSpeed: no player in the scene");
}

}  // namespace Game15
