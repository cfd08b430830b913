/*
 * Hands `amount` to the crowd manager for the extra members, then starts play; with no crowd it
 * logs an error and play starts all the same.
 */
#include "game/minigames/game13_runaway/BoosterAddMembers.h"

#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/minigames/game13_runaway/MembersManager.h"

namespace Game13 {

void BoosterAddMembers::Active() {
    if (MembersManager* manager = MembersManager::I())
        manager->SpawnMembersAround(amount);
    else
        Log::Error("Game13.BoosterAddMembers: no crowd in the scene; no members added");
    if (GameMaster* master = GameMaster::I()) master->StartGame();
}

}  // namespace Game13
