/*
 * Runs the base booster's own step first, then asks the crowd manager for `amount` more members;
 * with no crowd it logs an error instead.
 */
#include "game/minigames/game13_runaway/BoosterAddMembersIngame.h"

#include "game/core/Log.h"
#include "game/minigames/game13_runaway/MembersManager.h"

namespace Game13 {

void BoosterAddMembersIngame::Booster() {
    BoosterIngame::Booster();
    if (MembersManager* manager = MembersManager::I())
        manager->SpawnMembersAround(amount);
    else
        Log::Error("Game13.BoosterAddMembersIngame: no crowd in the scene; no members added");
}

}  // namespace Game13
