/*
 * Runs the base booster step first, then stores the amount on the player control ahead of calling
 * SetBoosterInGame; without a player control only the base step takes effect.
 */
#include "game/minigames/game04_marbles/BoosterDirectionBallInGame.h"

#include "game/core/Log.h"
#include "game/minigames/game04_marbles/PlayerControl.h"

namespace Game4 {

void BoosterDirectionBallInGame::Booster() {
    BoosterIngame::Booster();
    PlayerControl* player = PlayerControl::I.get();
    if (!player) {
        Log::Error("BoosterDirectionBallInGame: no player control in the scene; no extra balls");
        return;
    }
    player->AmountCheatBall = amount;
    player->SetBoosterInGame();
}

}  // namespace Game4
