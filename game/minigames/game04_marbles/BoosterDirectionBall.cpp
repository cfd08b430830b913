/*
 * Stores the extra-ball amount and the booster mark before starting the game, so both are in place
 * when play begins; without a player control the game still starts, with no extra balls.
 */
#include "game/minigames/game04_marbles/BoosterDirectionBall.h"

#include "game/core/GameMaster.h"
#include "game/core/GamePlayControl.h"
#include "game/core/Log.h"
#include "game/minigames/game04_marbles/PlayerControl.h"

namespace Game4 {

void BoosterDirectionBall::Active() {
    if (PlayerControl* player = PlayerControl::I.get())
        player->AmountCheatBall = amount;
    else
        Log::Error("BoosterDirectionBall: no player control in the scene; no extra balls");
    GamePlayControl::IsStartWithBooster = true;
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game4
