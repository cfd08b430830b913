/*
 * Hands hpStart to the runner before asking the game master to start play, which happens even if
 * no runner was found.
 */
#include "game/minigames/game06_runandslap/BoosterMoreHpStart.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game06_runandslap/PlayerControl.h"

namespace Game6 {

void BoosterMoreHpStart::Active() {
    if (PlayerControl* player = PlayerControl::I.get())
        player->SetHpStart(hpStart);
    else
        Log::Error("BoosterMoreHpStart: no runner in the scene; no extra health");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game6
