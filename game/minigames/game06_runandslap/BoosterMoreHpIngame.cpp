/*
 * Runs the base booster step first, then adds hpStart to the current runner's health, or logs an
 * error when there is none.
 */
#include "game/minigames/game06_runandslap/BoosterMoreHpIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game06_runandslap/PlayerControl.h"

namespace Game6 {

void BoosterMoreHpIngame::Booster() {
    BoosterIngame::Booster();
    if (PlayerControl* player = PlayerControl::I.get())
        player->AddMoreHp(hpStart);
    else
        Log::Error("BoosterMoreHpIngame: no runner in the scene; no extra health");
}

}  // namespace Game6
