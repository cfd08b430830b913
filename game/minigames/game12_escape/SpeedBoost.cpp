/*
 * Raises the squad's speed in two ways: the leader's is multiplied at once, while the recruits'
 * bonus is stored for StaffManager::AddStaff to apply.
 */
#include "game/minigames/game12_escape/SpeedBoost.h"

#include "game/core/Log.h"
#include "game/minigames/game12_escape/PlayerController.h"
#include "game/minigames/game12_escape/StaffManager.h"

namespace Game12::SpeedBoost {

// Calls compound: two of them give 1.15 * 1.15 = 1.3225 times the speed.
void LeaderFaster(const char* who) {
    if (PlayerController* leader = PlayerController::I())
        leader->moveSpeed *= kLeaderFactor;
    else
        Log::Error(who, ": no leader in the scene; no extra speed");
}

// The value is a fraction and replaces the last one: 0.2 makes later recruits 1.2 times as fast.
void RecruitsFaster(float percent) {
    if (StaffManager* manager = StaffManager::I()) manager->PercentSpeedBoost = percent;
}

}  // namespace Game12::SpeedBoost
