/*
 * Sets the player's magic-step charges to amount, replacing the count held, then starts the play
 * even when no player control was found to charge.
 */
#include "game/minigames/game02_glassbridge/BoosterMagicStep.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game02_glassbridge/PlayerControl.h"

namespace Game2 {

void BoosterMagicStep::Active() {
    if (PlayerControl* player = PlayerControl::I.get())
        player->amountMagicStep = amount;
    else
        Log::Error("BoosterMagicStep: no player control in the scene; no magic step");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game2
